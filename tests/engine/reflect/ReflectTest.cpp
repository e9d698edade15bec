#include "engine/base/FrameLoop.h"
#include "engine/reflect/Copying.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/NamedCall.h"
#include "engine/reflect/TypeBuilder.h"
#include "support/EngineTest.h"
#include "support/Releases.h"

#include <thread>

namespace vandrel::test {
namespace {

struct Stat : RefCounted {
    static void Describe(TypeBuilder<Stat>& type) { type.ForFiles().Field("level", &Stat::level); }
    uint8_t level = 1;
};

struct Boost : Stat {
    static void Describe(TypeBuilder<Boost>& type) { type.ForFiles().Field("tint", &Boost::tint); }
    Color tint;
};

struct Hero : RefCounted {
    static void Describe(TypeBuilder<Hero>& type)
    {
        type.ForFiles()
            .Field("name", &Hero::name)
            .Field("speed", &Hero::speed)
            .Field("stats", &Hero::stats)
            .Field("slots", &Hero::slots)
            .Field("title", &Hero::title);
        type.ByName().Method(
            "Train", [](Hero& self, float by) { return self.speed += by; }, 1);
    }

    std::string name;
    float speed = 0;
    std::vector<Ref<Stat>> stats;
    std::map<int, bool> slots;
    std::optional<std::string> title;
};

class Reflection : public EngineTest {
protected:
    Reflection() { Types::Register<Boost, Stat, Hero>(); }
};

// Adds a listener that counts its calls and holds a witness, and returns its identity, so that no other reference to
// its function is left with the caller.
const void* AddCounting(Event<>& event, std::atomic<int>& heard, Releases& releases, const RefCounted* owner = nullptr)
{
    auto witness = std::make_shared<Witness>(releases);
    const void* const identity = witness.get();
    event.Add(owner, {[&heard, witness = std::move(witness)] { ++heard; }, identity});
    return identity;
}

TEST_F(Reflection, ARecordGoesToJsonAndBackInTheOrderOfItsDescription)
{
    const auto hero = FromJsonText<Ref<Hero>>(R"({"slots": {"2": true}, "unknown": 1, "speed": 0.1, "name": "云",
        "stats": [{"level": 3}, {"$type": "Boost", "tint": "#ff000000"}, null]})");
    const std::string text = ToJsonText(hero);
    EXPECT_EQ(text, R"({"name":"云","speed":0.1,"stats":[{"level":3},{"$type":"Boost","level":1,)"
                    R"("tint":{"r":1.0,"g":0.0,"b":0.0,"a":0.0}},null],"slots":{"2":true},"title":null})");
    EXPECT_EQ(ToJsonText(FromJsonText<Ref<Hero>>(text)), text);
}

TEST_F(Reflection, AFaultInJsonNamesItsPlace)
{
    const std::pair<std::string, const char*> cases[] = {
        {R"({"stats": [{}, {"level": 256}]})", "stats[1].level: 256 does not fit"},
        {R"({"stats": [{"$type": "Hero"}]})", "stats[0]: expected Stat, got Hero"},
        {R"({"name": 5})", "name: expected string, got number"},
        {"{\n\"name\": }", "line 2"},
        {std::string(100000, '['), "nested"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { FromJsonText<Ref<Hero>>(fault.first); }, FailsWith(fault.second));
}

TEST_F(Reflection, ACloneIsDeepAndKeepsWhatWasShared)
{
    const auto hero = MakeRef<Hero>();
    hero->stats.assign(2, MakeRef<Boost>());
    const Ref<Hero> clone = Clone(*hero);
    EXPECT_TRUE(Cast<Boost>(clone->stats[0]));
    EXPECT_FALSE(clone->stats[0] == hero->stats[0]);
    EXPECT_TRUE(clone->stats[0] == clone->stats[1]);
}

TEST_F(Reflection, ACallByNameConvertsAndFillsItsArguments)
{
    const auto hero = MakeRef<Hero>();
    CallByName(*hero, "Train");
    EXPECT_EQ(CallByName(*hero, "Train", std::array{Value(2)}).To<int>(), 3);
    EXPECT_THAT([&] { CallByName(*hero, "Train", std::array{Value("far")}); }, FailsWith("Hero.Train"));
    EXPECT_THAT([&] { CallByName(*hero, "Rest"); }, FailsWith("no method Rest"));
}

TEST_F(Reflection, AnEventSurvivesListenersThatFailLeaveOrDie)
{
    Event<int> event;
    std::string heard;
    const auto owner = MakeRef<Object>();
    const auto failing = event.Add([&](int) {
        DestroyNow(owner);
        throw Error("deaf");
    });
    event.Add(owner.Get(), [&](int) { heard += "dead"; });
    event.Add([&](int n) {
        heard += std::to_string(n);
        event.Remove(failing);
    });
    event(1);
    event(2);
    EXPECT_EQ(heard, "12");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("deaf"));
}

// A listener that leaves while the event is raised, or on another thread, is let go on this thread once the frame ends.
TEST_F(Reflection, ListenersThatLeaveDuringARaiseOrElsewhereGoAtTheEndOfTheFrame)
{
    Event<> event;
    Releases releases;
    std::atomic<int> heard = 0;
    const void* const leavingAfar = AddCounting(event, heard, releases);
    std::thread([&] { event.RemoveIdentity(leavingAfar); }).join();
    const void* const leavingNow = AddCounting(event, heard, releases);
    event.Add([&] { event.RemoveIdentity(leavingNow); }); // the raise goes on reading the list that this replaces
    const void* const leavingNext = AddCounting(event, heard, releases);
    event.Add([&] { event.RemoveIdentity(leavingNext); });
    event();
    EXPECT_EQ(heard, 2);

    RunFrames();
    EXPECT_EQ(releases.atHome, 3);
    EXPECT_EQ(releases.elsewhere, 0);
}

// What only the main thread may do is refused on another: it is logged, and the event and the owner are as they were.
TEST_F(Reflection, AnotherThreadMayNotRaiseAnEventNorChangeWhatAnOwnerAdded)
{
    Event<> event;
    const auto owner = MakeRef<Object>();
    int heard = 0;
    event.Add(owner.Get(), [&] { ++heard; });
    const uint32_t references = RefBase(owner.Get()).ReferenceCount();
    Event<>::Handler added = [] {};
    std::thread([&] {
        event();
        added = event.Add(owner.Get(), [&] { heard += 10; });
        event.RemoveOwner(owner.Get());
    }).join();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(added);
    EXPECT_EQ(RefBase(owner.Get()).ReferenceCount(), references);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("raising an event"),
                                                   testing::HasSubstr("adding a listener with an owner"),
                                                   testing::HasSubstr("removing an owner's listeners")));
    event();
    EXPECT_EQ(heard, 1);
}

// Whichever thread started the process, the one that runs the frames raises events and frees the lists they replaced.
TEST(Event, TheMainThreadIsTheOneThatRunsTheFrames)
{
    Event<> event;
    std::atomic<int> heard = 0;
    std::thread([&] {
        FrameLoop::Step(0);
        Releases releases;
        const void* const leaving = AddCounting(event, heard, releases);
        event.Add([&event, leaving] { event.RemoveIdentity(leaving); }); // replaces the list that is being raised
        event();
        EventBase::CollectRetired();
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(releases.atHome, 1);
    }).join();
    event();
    EXPECT_EQ(heard, 1);
}

// Another thread adds and removes while this one raises and adds: no raise trips over a change, and no change is lost.
TEST(Event, TakesChangesFromAnotherThreadWhileItIsRaised)
{
    constexpr int kEach = 1000;
    FrameLoop::Step(0); // this thread runs the frames
    Event<> event;
    std::atomic<int> kept = 0, passing = 0;
    std::atomic<bool> isDone = false;
    std::thread other([&] {
        for (int i = 0; i < kEach; ++i) {
            event.Add([&] { ++kept; });
            event.Remove(event.Add([&] { ++passing; }));
        }
        isDone = true;
    });
    for (int i = 0; i < kEach; ++i) {
        event.Add([&] { ++kept; });
        event();
    }
    while (!isDone)
        event();
    other.join();

    kept = passing = 0;
    event();
    EXPECT_EQ(kept, 2 * kEach);
    EXPECT_EQ(passing, 0);
}

// Two threads add and remove listeners of their own while this one adds owned ones, removes half of them, raises the
// event and frees retired lists as a frame would. Whichever thread made a change, listeners, their functions and their
// owners all go on this one.
TEST(Event, LetsGoOfListenersOnTheMainThreadOnly)
{
    constexpr int kThreads = 2, kEach = 500;
    FrameLoop::Step(0); // this thread runs the frames
    Event<> event;
    Releases releases;
    std::atomic<int> heard = 0, running = kThreads;
    std::vector<std::thread> others;
    for (int t = 0; t < kThreads; ++t)
        others.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                const void* const kept = AddCounting(event, heard, releases);
                event.RemoveIdentity(AddCounting(event, heard, releases));
                if (i % 2)
                    event.RemoveIdentity(kept);
            }
            --running;
        });
    int rounds = 0;
    for (; rounds < kEach || running > 0; ++rounds) {
        const auto owner = MakeRef<WitnessOwner>(releases);
        AddCounting(event, heard, releases, owner.Get());
        if (rounds % 2)
            event.RemoveOwner(owner.Get());
        event();
        EventBase::CollectRetired();
    }
    for (std::thread& other : others)
        other.join();

    heard = 0;
    event();
    EXPECT_EQ(heard, kThreads * kEach / 2 + (rounds + 1) / 2);
    event.Clear();
    EventBase::CollectRetired();
    EXPECT_EQ(releases.atHome, releases.made);
    EXPECT_EQ(releases.elsewhere, 0);
}

} // namespace
} // namespace vandrel::test
