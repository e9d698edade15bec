// One visual effect of a skill: its template, timing, anchoring and, for a bullet, its flight. Times are milliseconds.
#pragma once

#include "engine/reflect/Object.h"
#include "skilleditor/records/SheetRow.h"

namespace vandrel {

struct EffectData : RefCounted {
    static constexpr int kOrdinary = 1, kBullet = 2;

    static void Describe(TypeBuilder<EffectData>& type);

    void Save() const;
    Cells GetSave2ExcelStruct() const;

    static ColumnMap FieldDic;

    int id = 0;      // negative for an effect made in the editor
    int link_id = 0; // of the mirrored effect
    int type = kOrdinary;
    std::string effects_name;
    int relative = 0; // 1: the delay counts from the action's start; 0: from the hit
    int effects_delay_time = 0;
    int effects_wait_time = 0;
    int effects_play_time = 3000;
    int effects_loop = 0;
    std::string effects_hang1;
    std::string effects_hang2;
    int binding = 0;
    int effects_single = 0;
    int offset = 0;
    int angle_my = -1;
    int angle_other = -1;
    int is_top = 0;
    int mask_hide = 0;
    int is_link = 0;
    int vary_hide = 0;
    int effects_end_wait_time = 250;
    int move_time = 0;
    int bullet_speed = 20;
    int offsetX = 0;
    int offsetY = 0;
    int posType = 1;
    int layerType = 0;
    int needTurn = 1; // 1 mirrors the effect with the caster's facing
    int soundId = 0;
    bool IsNewCreate = false;
};

} // namespace vandrel
