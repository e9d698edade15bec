/*
 * Gives an effect record its two outputs, JSON and a spreadsheet row. Save writes the JSON of the
 * record under its id. GetSave2ExcelStruct puts a chosen part of the fields into cells, with
 * FieldDic giving the column number for each name. The two do not hold the same data, since the
 * row leaves out many fields and drops some values that are not set.
 */
#include "skilleditor/records/EffectData.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/MyStaticEffect.h"
#include "skilleditor/store/RecordFiles.h"

namespace vandrel {

// Some column names differ from the fields that fill them: "time" takes effects_play_time, "path"
// takes effects_name and "speed" takes bullet_speed. The names given to Put must appear here.
ColumnMap EffectData::FieldDic = {{"id", 1},
                                  {"link_id", 2},
                                  {"type", 3},
                                  {"time", 4},
                                  {"path", 5},
                                  {"offset", 6},
                                  {"speed", 7},
                                  {"soundId", 8},
                                  {"effects_wait_time", 9},
                                  {"effects_end_wait_time", 10},
                                  {"move_time", 11}};

void EffectData::Describe(TypeBuilder<EffectData>& type)
{
    // The column map is static and shared by all effects, so it is offered to scripts and kept out
    // of the stored fields.
    type.ForScripts().New<>().Field("FieldDic", &FieldDic);
    type.ForBoth()
        .Field("id", &EffectData::id)
        .Field("link_id", &EffectData::link_id)
        .Field("type", &EffectData::type)
        .Field("effects_name", &EffectData::effects_name)
        .Field("relative", &EffectData::relative)
        .Field("effects_delay_time", &EffectData::effects_delay_time)
        .Field("effects_wait_time", &EffectData::effects_wait_time)
        .Field("effects_play_time", &EffectData::effects_play_time)
        .Field("effects_loop", &EffectData::effects_loop)
        .Field("effects_hang1", &EffectData::effects_hang1)
        .Field("effects_hang2", &EffectData::effects_hang2)
        .Field("binding", &EffectData::binding)
        .Field("effects_single", &EffectData::effects_single)
        .Field("offset", &EffectData::offset)
        .Field("angle_my", &EffectData::angle_my)
        .Field("angle_other", &EffectData::angle_other)
        .Field("is_top", &EffectData::is_top)
        .Field("mask_hide", &EffectData::mask_hide)
        .Field("is_link", &EffectData::is_link)
        .Field("vary_hide", &EffectData::vary_hide)
        .Field("effects_end_wait_time", &EffectData::effects_end_wait_time)
        .Field("move_time", &EffectData::move_time)
        .Field("bullet_speed", &EffectData::bullet_speed)
        .Field("offsetX", &EffectData::offsetX)
        .Field("offsetY", &EffectData::offsetY)
        .Field("posType", &EffectData::posType)
        .Field("layerType", &EffectData::layerType)
        .Field("needTurn", &EffectData::needTurn)
        .Field("soundId", &EffectData::soundId)
        .Field("IsNewCreate", &EffectData::IsNewCreate);
}

void EffectData::Save() const
{
    // The save itself happens inside the argument of the log call, so removing this line would
    // also stop the record from being written.
    Log::Info("特效数据保存成功:{0}", SaveRecord(MyStaticEffect::EffectPath, id, ToJsonText(this)));
}

Cells EffectData::GetSave2ExcelStruct() const
{
    SheetRow row(FieldDic);
    // These four cells are put whatever their value. An effects_name of "hit" gives the path
    // "Role/Skill/hit".
    row.Put("id", id);
    row.Put("type", type);
    row.Put("time", effects_play_time);
    row.Put("path", fmt::format("Role/Skill/{0}", effects_name));

    // Zero and negative values leave their cell out. A record with default values thus puts
    // effects_end_wait_time, which is 250, but not move_time, which is 0.
    for (const auto& [key, value] : {std::pair("link_id", link_id),
                                     {"soundId", soundId},
                                     {"effects_wait_time", effects_wait_time},
                                     {"effects_end_wait_time", effects_end_wait_time},
                                     {"move_time", move_time}})
        if (value > 0)
            row.Put(key, value);

    // The "offset" cell is built from offsetX and offsetY, not from the field named offset: 10 and
    // 0 give "10,0". It is left out only when both are 0, while the speed is put for every bullet.
    if (type == kBullet) {
        if (offsetX != 0 || offsetY != 0)
            row.Put("offset", fmt::format("{},{}", offsetX, offsetY));
        row.Put("speed", bullet_speed);
    }
    return row.cells;
}

} // namespace vandrel
