/*
 * Describes the combat switches of a preview by name, for scripts and files alike.
 */
#include "skilleditor/mode/SkillEditorSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void NewSkillTimeline::SkillEditorSetting::Describe(TypeBuilder<SkillEditorSetting>& type)
{
    // New<>() takes no arguments, so a fresh record starts from the header's defaults, such as
    // attackValue 10 and canBeDie false. The strings are the names that scripts and files use, so
    // they must stay the same when a member is renamed.
    type.ForBoth()
        .New<>()
        .Field("attackValue", &SkillEditorSetting::attackValue)
        .Field("canBeDie", &SkillEditorSetting::canBeDie)
        .Field("isSecKill", &SkillEditorSetting::isSecKill)
        .Field("immune", &SkillEditorSetting::immune)
        .Field("isOpenFightBack", &SkillEditorSetting::isOpenFightBack)
        .Field("fightBackType", &SkillEditorSetting::fightBackType)
        .Field("isfightBackKill", &SkillEditorSetting::isfightBackKill)
        .Field("isParry", &SkillEditorSetting::isParry)
        .Field("isTrueInjury", &SkillEditorSetting::isTrueInjury)
        .Field("evade", &SkillEditorSetting::evade)
        .Field("critical", &SkillEditorSetting::critical)
        .Field("defense", &SkillEditorSetting::defense)
        .Field("buffReduce", &SkillEditorSetting::buffReduce);
}

} // namespace vandrel
