// The combat switches of a preview. Only the scripts read them.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

namespace NewSkillTimeline {

struct SkillEditorSetting : RefCounted {
    static void Describe(TypeBuilder<SkillEditorSetting>& type);

    int attackValue = 10;
    bool canBeDie = false;
    bool isSecKill = false;
    bool immune = false;
    bool isOpenFightBack = false;
    int fightBackType = 0;
    bool isfightBackKill = false;
    bool isParry = false;
    bool isTrueInjury = false;
    float evade = 0;
    float critical = 0;
    float defense = 0;
    float buffReduce = 0;
};

} // namespace NewSkillTimeline

} // namespace vandrel
