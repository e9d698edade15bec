/*
 * Reacts when the hero enters a trigger: one kind records the finished level and fades to the
 * chooser, the other activates an enemy.
 */
#include "minigames/platformer/Triggers.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Progress.h"
#include "minigames/platformer/Stage.h"

namespace vandrel::platformer {

void WineTrigger::OnTriggerEnter(BoxCollider2D& other)
{
    if (other.Name() != kHero)
        return;
    const std::string& levelName = FadeInOut::instance->lastRealName;
    Log::Info("levelName{}", levelName);

    // A level scene that was opened directly has no number.
    const std::optional<int> number = ParseNumber<int>(ReplaceAll(levelName, kLevelPrefix, ""));
    // "Level4" leaves 4, while "MG1_Level1" leaves "MG1_1", which is no number. The record only
    // rises: finishing level 2 after level 5 keeps 5.
    if (number && Prefs::GetInt(kClearLevelKey) < *number) {
        Prefs::SetInt(kClearLevelKey, *number);
        Prefs::Save();
    }
    Time::SetScale(0);
    FadeInOut::instance->SceneFadeInOut(kLevelSelectScene);
}

void AmbushTrigger::Describe(TypeBuilder<AmbushTrigger>& type)
{
    type.ForFiles().Field("enemy", &AmbushTrigger::enemy);
}

void AmbushTrigger::OnTriggerEnter(BoxCollider2D& other)
{
    // Other colliders that pass through must not wake the enemy.
    if (other.Name() == kHero)
        enemy->SetActive(true);
}

} // namespace vandrel::platformer
