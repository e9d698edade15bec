/*
 * Saves, copies, parses and exports the skill-client record. Most fields travel through reflection
 * under their registered names. The camera shakes are the exception: they are registered for
 * scripts only, so saving adds them to the JSON by hand and ParseShocks reads them back from the
 * text. The spreadsheet export mixes both ways, with a list of names for the plain fields and
 * separate code for the id lists and the shakes.
 */
#include "skilleditor/records/SkillDataExpression.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/Fields.h"
#include "skilleditor/records/MyStaticSkillClient.h"
#include "skilleditor/store/RecordFiles.h"

#include <nlohmann/json.hpp>

namespace vandrel {

namespace {

// The distance between two attack effects in this record's own row. SkillData's row uses a
// different one, so the two layouts must not be mixed.
constexpr size_t kColumnsPerAttackEffect = 5;

// A shake's numbers are whole: a fraction is a fault of the file, not a number to cut.
void Flatten(const Json& json, std::vector<int>& numbers)
{
    // The test is on how the number is written, so 1.0 is refused as well as 1.5.
    if (json.is_number_float())
        throw Error("expected integer, got {}", PrintJson(json));
    // Appends a zero and lets ReadJson fill it in place. Anything that is neither an array nor a
    // fraction comes here, so ReadJson decides what else is accepted.
    if (!json.is_array())
        return ReadJson(json, TypeOf<int>(), &numbers.emplace_back());
    // Goes depth first, which keeps the reading order: [[1,2],[3]] gives 1, 2, 3. An empty array
    // adds nothing.
    for (const Json& element : json)
        Flatten(element, numbers);
}

// Writes each id at the key's column plus first plus stride times its position. Zeros are skipped
// without closing the gap: {7, 0, 9} with first 0 and stride 5 lands at offsets 0 and 10.
void PutIds(SheetRow& row, const char* key, const std::vector<int>& ids, size_t first, size_t stride)
{
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0)
            row.Put(key, ids[i], first + stride * i);
}

} // namespace

void SkillDataExpression::Describe(TypeBuilder<SkillDataExpression>& type)
{
    // Keeping shock out of the file fields means a change to its stored form is made in
    // SaveSkillClientData and ParseShocks, not here.
    type.ForScripts().New<>().Function("New", &CopyOf).Field("shock", &SkillDataExpression::shock);
    type.ForBoth()
        .Field("id", &SkillDataExpression::id)
        .Field("scope_type", &SkillDataExpression::scope_type)
        .Field("actions", &SkillDataExpression::actions)
        .Field("actions_time", &SkillDataExpression::actions_time)
        .Field("actions_type", &SkillDataExpression::actions_type)
        .Field("effects_type", &SkillDataExpression::effects_type)
        .Field("effects_action", &SkillDataExpression::effects_action)
        .Field("effects_bullet", &SkillDataExpression::effects_bullet)
        .Field("effects_hit", &SkillDataExpression::effects_hit)
        .Field("move_speed", &SkillDataExpression::move_speed)
        .Field("effects_link", &SkillDataExpression::effects_link)
        .Field("group_delay_time_min", &SkillDataExpression::group_delay_time_min)
        .Field("group_delay_time_max", &SkillDataExpression::group_delay_time_max)
        .Field("blood_delay_time", &SkillDataExpression::blood_delay_time)
        .Field("multistage_delay", &SkillDataExpression::multistage_delay)
        .Field("multistage_interval", &SkillDataExpression::multistage_interval)
        .Field("mul_interval", &SkillDataExpression::mul_interval)
        .Field("down", &SkillDataExpression::down)
        .Field("downHeight", &SkillDataExpression::downHeight)
        .Field("downDelay", &SkillDataExpression::downDelay)
        .Field("hit_action", &SkillDataExpression::hit_action)
        .Field("float_name_passive", &SkillDataExpression::float_name_passive)
        .Field("float_name", &SkillDataExpression::float_name)
        .Field("float_style", &SkillDataExpression::float_style)
        .Field("black_time", &SkillDataExpression::black_time)
        .Field("weapon_change", &SkillDataExpression::weapon_change)
        .Field("charge_time", &SkillDataExpression::charge_time)
        .Field("rush_type", &SkillDataExpression::rush_type)
        .Field("effect_hori", &SkillDataExpression::effect_hori)
        .Field("effect_vert", &SkillDataExpression::effect_vert)
        .Field("moveDelay", &SkillDataExpression::moveDelay)
        .Field("attackLayer", &SkillDataExpression::attackLayer);
}

Ref<SkillDataExpression> SkillDataExpression::CopyOf(const SkillDataExpression& other)
{
    const auto copy = MakeRef<SkillDataExpression>(other);
    // The id also decides where the record is saved, so the caller must assign one before saving
    // the copy.
    copy->id = 0;
    return copy;
}

void SkillDataExpression::SaveSkillClientData() const
{
    Json json = ToJson(this);
    // Has to follow ToJson, which builds the object without this field.
    json["shock"] = shock;
    Log::Info("资源保存成功:{0}", SaveRecord(MyStaticSkillClient::SkillClientPath, id, PrintJson(json)));
}

void SkillDataExpression::ParseShocks(std::string_view json)
{
    // Cleared before parsing, so a text without shakes leaves none from before, and a text that
    // throws leaves the list empty too.
    shock.clear();
    std::vector<int> numbers;
    if (const Json record = ParseJson(json); record.contains("shock"))
        Flatten(record["shock"], numbers);
    // Shock() is built only to ask for its size, five. Each round copies five numbers into a new
    // shake and moves on; a shorter rest is dropped, so twelve numbers give two shakes and lose
    // the last two.
    for (std::span<const int> rest = numbers; rest.size() >= Shock().size(); rest = rest.subspan(Shock().size()))
        std::copy_n(rest.begin(), Shock().size(), shock.emplace_back().begin());
}

std::string SkillDataExpression::ShockText() const
{
    return ToJsonText(shock);
}

Cells SkillDataExpression::GetSave2ExcelStruct() const
{
    SheetRow row(FieldDic);
    // Each name must be both a registered field and a key of FieldDic, since it is used to read
    // the value and to find its column.
    for (const char* key : {"id",
                            "scope_type",
                            "actions",
                            "actions_time",
                            "actions_type",
                            "effects_type",
                            "effects_bullet",
                            "move_speed",
                            "effects_link",
                            "group_delay_time_min",
                            "group_delay_time_max",
                            "blood_delay_time",
                            "multistage_delay",
                            "multistage_interval",
                            "down",
                            "downHeight",
                            "downDelay",
                            "hit_action",
                            "float_name_passive",
                            "float_name",
                            "float_style",
                            "black_time",
                            "weapon_change",
                            "charge_time",
                            "rush_type",
                            "effect_hori",
                            "effect_vert",
                            "moveDelay"}) {
        // A list has to fit in one cell, so it is written as JSON: effects_bullet {3, 4} becomes
        // "[3,4]".
        const Value value = GetField(*this, key);
        row.Put(key, value.GetKind() == Kind::List ? ToJsonText(value) : value.ToString());
    }
    // The first attack effect sits in the key's own column and the second five to the right.
    PutIds(row, "effects_action", effects_action, 0, kColumnsPerAttackEffect);
    // These two lists start one column to the right of their key: if the key is at 20, the first
    // id goes to 21 and the second to 22. Zeros are skipped here too, so the default mul_interval
    // {0} writes nothing.
    PutIds(row, "effects_hit", effects_hit, 1, 1);
    PutIds(row, "mul_interval", mul_interval, 1, 1);
    if (!shock.empty())
        row.Put("shock", ShockText());
    return row.cells;
}

} // namespace vandrel
