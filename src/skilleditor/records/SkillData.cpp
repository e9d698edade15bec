/*
 * Flattens a skill, together with its skill-client record and the effects that record names, into
 * one spreadsheet row. Scalar values go to fixed columns. Effects go to repeated blocks of
 * columns, whose place is the key's column plus an offset for the slot. Effect details are looked
 * up in the effect table during the export, so the row shows them as they are at that moment.
 */
#include "skilleditor/records/SkillData.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/MyStaticEffect.h"

#include <fmt/format.h>

namespace vandrel {

namespace {

// The distance between the blocks of two slots. An attack id goes to column 8 for slot 0 and 14
// for slot 1. Six attack slots fit below column 45, where the hit effects begin, and three hit
// slots fit below column 62.
constexpr size_t kColumnsPerEffect = 6;

// Bullets share the attack effects' columns. One that finds no empty slot is left out.
std::vector<int> AttackSlots(const SkillDataExpression& client)
{
    // A copy, so that placing the bullets does not change the record. Actions {5, 0, 0} with
    // bullets {8, 9} become {5, 8, 9}.
    std::vector<int> slots = client.effects_action;
    for (const int bullet : client.effects_bullet)
        if (const auto empty = std::ranges::find(slots, 0); empty != slots.end())
            *empty = bullet;
    return slots;
}

// The prefix, "attack" or "behit", is joined to each suffix to form a key of FieldDic, so both
// sets of keys must exist there under matching names.
void PutEffects(SheetRow& row, const std::string& prefix, const std::vector<int>& slots)
{
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // An empty slot is skipped but still counts, so later effects keep their columns: slot 2
        // has offset 12 whether or not slot 1 is filled.
        if (slots[slot] == 0)
            continue;
        const size_t offset = kColumnsPerEffect * slot;
        // Written before the lookup, so an id with no effect record still appears in the row, with
        // the rest of its block left out.
        row.Put(prefix + "EffectId", slots[slot], offset);
        const Ref<EffectData> effect = MyStaticEffect::GetData(slots[slot]);
        if (!effect) {
            Log::Error("特效id:{0}不存在", slots[slot]);
            continue;
        }
        row.Put(prefix + "LayerType", effect->layerType, offset);
        row.Put(prefix + "PosType", effect->posType, offset);
        row.Put(prefix + "Delay", effect->effects_delay_time, offset);
        row.Put(prefix + "NeedTurn", effect->needTurn, offset);
    }
}

} // namespace

// The effect keys name the columns of slot 0 only. The columns after 12 and after 49 are reached
// by offset, so a new key must not be put among them.
ColumnMap SkillData::FieldDic = {{"id", 1},
                                 {"name", 2},
                                 {"attack_dist_type", 3},
                                 {"totalTime", 4},
                                 {"attackAction", 5},
                                 {"attackEffectId", 8},
                                 {"attackLayerType", 9},
                                 {"attackPosType", 10},
                                 {"attackDelay", 11},
                                 {"attackNeedTurn", 12},
                                 {"behitEffectId", 45},
                                 {"behitLayerType", 46},
                                 {"behitPosType", 47},
                                 {"behitDelay", 48},
                                 {"behitNeedTurn", 49},
                                 {"behitAction", 62},
                                 {"numberDelay", 63},
                                 {"multistageCount", 64},
                                 {"multistageDelay", 65},
                                 {"shake", 66},
                                 {"isDown", 67},
                                 {"downHeight", 68},
                                 {"downDelay", 69},
                                 {"attackLayer", 72},
                                 {"forwardOffset", 73},
                                 {"charge_time", 74}};

void SkillData::Describe(TypeBuilder<SkillData>& type)
{
    type.ForBoth()
        .New<>()
        .Field("id", &SkillData::id)
        .Field("name_preview", &SkillData::name_preview)
        .Field("attack_dist_type", &SkillData::attack_dist_type)
        .Field("forwardOffset", &SkillData::forwardOffset)
        .Field("target_type", &SkillData::target_type)
        .Field("range_amount", &SkillData::range_amount)
        .Field("show_hit", &SkillData::show_hit)
        .Field("multistage_amount", &SkillData::multistage_amount)
        .Field("multistage_scale", &SkillData::multistage_scale)
        .Field("skill_client_id", &SkillData::skill_client_id)
        .Field("Expression", &SkillData::Expression)
        .Field("IsNewCreate", &SkillData::IsNewCreate)
        .Field("TotalTime", &SkillData::TotalTime)
        .Field("skillType", &SkillData::skillType)
        .Field("virtualObj", &SkillData::virtualObj)
        .Field("virtualName", &SkillData::virtualName);
}

// The record is held by reference, so even a const skill hands it out for changing.
SkillDataExpression& SkillData::Client() const
{
    if (!Expression)
        throw Error("skill {} has no skill-client record", id);
    return *Expression;
}

Cells SkillData::GetSave2ExcelStruct() const
{
    // Fetched first, so a skill without its record throws before any cell is written.
    const SkillDataExpression& client = Client();
    SheetRow row(FieldDic);
    row.Put("id", id);
    row.Put("name", name_preview);
    row.Put("attack_dist_type", attack_dist_type);
    row.Put("forwardOffset", forwardOffset);
    row.Put("charge_time", client.charge_time);
    row.Put("totalTime", TotalTime);
    row.Put("attackAction", client.actions);
    // Only 1 counts as yes; both 0, unset, and 2, no, are written as "0".
    row.Put("behitAction", show_hit == 1 ? "1" : "0");
    row.Put("numberDelay", client.blood_delay_time);
    row.Put("multistageCount", multistage_amount);
    // A single stage has no intervals to show, so the cell is left out. With three stages,
    // intervals {0, 200, 200} become the one cell "0,200,200".
    if (multistage_amount > 1)
        row.Put("multistageDelay", fmt::format("{}", fmt::join(client.mul_interval, ",")));
    row.Put("isDown", client.down);
    row.Put("downHeight", client.downHeight);
    row.Put("downDelay", client.downDelay);
    row.Put("attackLayer", client.attackLayer);
    PutEffects(row, "attack", AttackSlots(client));
    PutEffects(row, "behit", client.effects_hit);
    // An empty list would otherwise be written as text instead of leaving the cell out.
    if (!client.shock.empty())
        row.Put("shake", client.ShockText());
    return row.cells;
}

} // namespace vandrel
