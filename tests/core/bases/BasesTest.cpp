/*
 * Tests the event dispatcher and the singleton bases. Controllers and the EventManager reach the
 * same listeners, managers sit together on one scene object, and a behaviour is known as the
 * instance from when it is added until it is destroyed.
 */
#include "core/bases/SingletonComponents.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using BasesTest = EngineTest;

enum class Signal { Hit };

struct Shop : SingletonManager<Shop> {};
struct Quests : SingletonManager<Quests> {};
struct Hud : SingletonBehaviour<Hud> {};

struct Controller : SingletonController<Controller> {
    void Announce(int damage) { globalDispatcher.dispatchEvent(Signal::Hit, damage); }
};

TEST_F(BasesTest, ListenersAreKeptOnceInOrderAndOfOneSignature)
{
    std::string heard;
    const CallBack<int> a = [&](int n) { heard += fmt::format("a{}", n); };
    const CallBack<int> b = [&](int n) { heard += fmt::format("b{}", n); };
    const CallBack<> bare = [&] { heard += "bare"; };
    EventManager& events = EventManager::Instance();
    // Adding a again moves it to the end instead of keeping it twice: a, b, a leaves b, a, hence
    // "b1a1". The list holds copies, so copies of a callback must count as the same listener.
    for (const CallBack<int>& listener : {a, b, a})
        events.addEventListener(Signal::Hit, listener);
    // Not taken, since the signal already has listeners with an int. Once both are removed, the
    // same call succeeds.
    events.addEventListener(Signal::Hit, bare);

    Controller::Instance().Announce(1);
    events.dispatchEvent(Signal::Hit);
    events.dispatchEvent(0, 2); // the same number, but another type
    EXPECT_EQ(heard, "b1a1");

    events.removeEventListener(Signal::Hit, a);
    events.removeEventListener(Signal::Hit, b);
    events.addEventListener(Signal::Hit, bare);
    events.dispatchEvent(Signal::Hit);
    EXPECT_EQ(heard, "b1a1bare");
}

TEST_F(BasesTest, ManagersShareOneObjectAndBehavioursRegisterThemselves)
{
    const Ref<SceneObject> object = Shop::Instance()->GetSceneObject();
    EXPECT_EQ(object->Name(), "GameManager");
    EXPECT_TRUE(object->IsKeptAcrossScenes());
    EXPECT_EQ(Quests::Instance()->GetSceneObject(), object);

    const Ref<Hud> hud = object->AddComponent<Hud>();
    EXPECT_EQ(Hud::GetInstance(), hud);
    hud->Destroy();
    EXPECT_FALSE(Hud::GetInstance());
}

} // namespace
} // namespace vandrel::test
