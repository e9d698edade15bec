// The skill record: targeting, position, damage stages and length in milliseconds.
#pragma once

#include "engine/scene/SceneObject.h"
#include "skilleditor/records/SkillDataExpression.h"

namespace vandrel {

struct SkillData : RefCounted {
    static constexpr int kNoPosition = 0, kRangedInPlace = 2;

    static void Describe(TypeBuilder<SkillData>& type);

    // Whether the attacker goes to the target and comes back.
    bool HasMove() const { return attack_dist_type != kNoPosition && attack_dist_type != kRangedInPlace; }

    // `Expression`; throws when the skill has none.
    SkillDataExpression& Client() const;

    Cells GetSave2ExcelStruct() const;

    static ColumnMap FieldDic;

    int id = 0;
    std::string name_preview = "普攻";
    int attack_dist_type = 1; // where the attacker acts: an index into SkillEditorStaticLang::AttackDistanceType
    int forwardOffset = 0;
    int target_type = 1;
    int range_amount = 1;
    int show_hit = 0; // whether targets play their hit reaction: 0 unset, 1 yes, 2 no
    int multistage_amount = 1;
    std::vector<int> multistage_scale;
    int skill_client_id = 0;
    Ref<SkillDataExpression> Expression;
    bool IsNewCreate = false;
    int TotalTime = 1000;
    int skillType = 1;
    Ref<SceneObject> virtualObj;
    std::string virtualName;
};

} // namespace vandrel
