/*
 * Covers the screen, loads a scene behind the cover and lifts it again, all in one routine. That
 * routine outlasts the load because its object is kept across scenes. The waits use real time, so
 * a fade also runs while the game is paused or slowed.
 */
#include "minigames/platformer/FadeInOut.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "minigames/common/KeepFirstInstance.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

namespace {

constexpr float kCoverSeconds = 1.5f;
constexpr float kUncoverSeconds = 1;

} // namespace

void FadeInOut::Describe(TypeBuilder<FadeInOut>& type)
{
    type.ForFiles().Field("FadeInOutImage", &FadeInOut::FadeInOutImage).Field("myAnim", &FadeInOut::myAnim);
    type.ByName().Method("SceneFadeInOut", &FadeInOut::SceneFadeInOut);
}

void FadeInOut::OnCreate()
{
    KeepFirstInstance(*this, instance);
}

Routine FadeInOut::setSceneFadeInOut(std::string levelName)
{
    FadeInOutImage->SetActive(true);
    co_await WaitRealSeconds(kCoverSeconds);

    // The cover lifts again even if the scene is broken.
    lastRealName = levelName;
    // The name is recorded before the load, so objects of the new scene can already read it.
    Guarded([&] { Scenes::Load(levelName.starts_with(kLevelPrefix) ? kLevelScene : levelName); });
    myAnim->Play("FadeOut");
    co_await WaitRealSeconds(kUncoverSeconds);

    FadeInOutImage->SetActive(false);
    Time::SetScale(1);
}

} // namespace vandrel::platformer
