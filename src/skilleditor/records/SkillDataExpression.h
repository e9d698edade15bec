// The skill-client record: how a skill is presented. Times are milliseconds.
#pragma once

#include "engine/reflect/Object.h"
#include "skilleditor/records/SheetRow.h"
#include "skilleditor/undo/IFallback.h"

namespace vandrel {

struct SkillDataExpression : RefCounted, IFallback {
    // A camera shake: delay, duration, range x, range y, rate.
    using Shock = std::array<int, 5>;

    static void Describe(TypeBuilder<SkillDataExpression>& type);

    // Everything but the id.
    static Ref<SkillDataExpression> CopyOf(const SkillDataExpression& other);

    void SaveSkillClientData() const;

    // Rebuilds `shock` from a stored record's text. Its numbers count in fives, however they are bracketed.
    void ParseShocks(std::string_view json);

    // "[[1,2,3,4,5],...]"
    std::string ShockText() const;

    // Throws until someone gives FieldDic its columns.
    Cells GetSave2ExcelStruct() const;

    static inline ColumnMap FieldDic;

    int id = 0; // the skill's
    int scope_type = 0;
    std::string actions;  // the attacker's animation
    int actions_time = 0; // of the recovery
    int actions_type = 0;
    int effects_type = 0;
    std::vector<int> effects_action; // effect ids; 0 is an empty slot
    std::vector<int> effects_bullet;
    std::vector<int> effects_hit;
    int move_speed = 0;
    int effects_link = 0;
    int group_delay_time_min = 0;
    int group_delay_time_max = 0;
    int blood_delay_time = 0; // of the damage number, after the hit
    int multistage_delay = 0;
    int multistage_interval = 0;
    std::vector<int> mul_interval = {0};
    std::vector<Shock> shock;
    int down = 0; // 1 knocks the target up
    int downHeight = 0;
    int downDelay = 0;
    std::string hit_action;
    int float_name_passive = 0;
    int float_name = 0;
    int float_style = 2;
    int black_time = 0;
    int weapon_change = 0;
    int charge_time = 0;
    int rush_type = 0;
    int effect_hori = 0;
    int effect_vert = 0;
    int moveDelay = 0;
    int attackLayer = 0;
};

} // namespace vandrel
