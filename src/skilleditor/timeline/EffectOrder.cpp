/*
 * Turns effect records into timeline orders and back. Fields that both sides hold alike are copied
 * by name from one list, while the delay, play time, kind and new-mark are converted by hand. A
 * record counts its delay from the action's start or from the hit, depending on relative; an order
 * has an absolute start time. TakeFromRecord and ToRecord must therefore stay exact inverses and
 * be given the same action start and hit time. Between the two, CheckStartTime keeps the effect
 * from starting before the action.
 */
#include "skilleditor/timeline/EffectOrder.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

namespace {

// What an order and its record hold alike.
const FieldNames kRecordFields = {"id",
                                  "link_id",
                                  "relative",
                                  "effects_name",
                                  "effects_loop",
                                  "effects_hang1",
                                  "effects_hang2",
                                  "binding",
                                  "offset",
                                  "angle_my",
                                  "angle_other",
                                  "mask_hide",
                                  "is_link",
                                  "vary_hide",
                                  "effects_single",
                                  "is_top",
                                  "effects_wait_time",
                                  "effects_end_wait_time",
                                  "move_time",
                                  "bullet_speed",
                                  "offsetX",
                                  "offsetY",
                                  "posType",
                                  "layerType",
                                  "needTurn",
                                  "soundId"};

} // namespace

// Four fields described here are not in kRecordFields: type, effectGo, effects_delay_time and
// IsNewCreate. A new field that the record shares has to be added to both lists, or it is not
// carried across.
void EffectOrder::Describe(TypeBuilder<EffectOrder>& type)
{
    type.ForFiles()
        .Field("relative", &EffectOrder::relative)
        .Field("id", &EffectOrder::id)
        .Field("link_id", &EffectOrder::link_id)
        .Field("type", &EffectOrder::type)
        .Field("effectGo", &EffectOrder::effectGo)
        .Field("effects_delay_time", &EffectOrder::effects_delay_time)
        .Field("effects_name", &EffectOrder::effects_name)
        .Field("effects_loop", &EffectOrder::effects_loop)
        .Field("effects_hang1", &EffectOrder::effects_hang1)
        .Field("effects_hang2", &EffectOrder::effects_hang2)
        .Field("binding", &EffectOrder::binding)
        .Field("offset", &EffectOrder::offset)
        .Field("angle_my", &EffectOrder::angle_my)
        .Field("angle_other", &EffectOrder::angle_other)
        .Field("mask_hide", &EffectOrder::mask_hide)
        .Field("is_link", &EffectOrder::is_link)
        .Field("vary_hide", &EffectOrder::vary_hide)
        .Field("effects_single", &EffectOrder::effects_single)
        .Field("is_top", &EffectOrder::is_top)
        .Field("effects_wait_time", &EffectOrder::effects_wait_time)
        .Field("effects_end_wait_time", &EffectOrder::effects_end_wait_time)
        .Field("move_time", &EffectOrder::move_time)
        .Field("bullet_speed", &EffectOrder::bullet_speed)
        .Field("offsetX", &EffectOrder::offsetX)
        .Field("offsetY", &EffectOrder::offsetY)
        .Field("posType", &EffectOrder::posType)
        .Field("layerType", &EffectOrder::layerType)
        .Field("needTurn", &EffectOrder::needTurn)
        .Field("soundId", &EffectOrder::soundId)
        .Field("IsNewCreate", &EffectOrder::IsNewCreate);
}

// The three effect kinds start out relative to the action and with a stock effect name. Other
// kinds keep relative at 0 and the name empty.
EffectOrder::EffectOrder(vandrel::OrderType kind) : AEOrderData(kind)
{
    if (kind == OrderType::AttackEffect || kind == OrderType::HitEffect || kind == OrderType::BulletEffect) {
        relative = 1;
        effects_name = "Role_skill01";
    }
}

void EffectOrder::TakeFromRecord(const EffectData& record, float actionStart, int hitTime)
{
    // Has to come first, since id, relative and effects_name are read from the order further down.
    CopyFields(record, *this, kRecordFields);
    // A negative id marks an effect as new even when the record's own flag is not set.
    IsNewCreate = record.IsNewCreate || id < 0;
    // With a delay of 50, a hit time of 300 and the action at 100, relative 1 gives a start of
    // 150. Relative 0 adds the hit time to the order's delay as well, making it 350 and the start
    // 450.
    effects_delay_time = static_cast<float>(record.effects_delay_time) + (relative ? 0 : hitTime);
    PlayTime = record.effects_play_time;
    StartTime = actionStart + effects_delay_time;
    if (!effectGo)
        Log::Error("特效文件路径错误：{0}", fmt::format("Assets/ArtResources/Role/Skill/{}.template", effects_name));
}

// Builds a fresh record at each call, so the order and the record it was read from stay untouched.
Ref<EffectData> EffectOrder::ToRecord(float actionStart, int hitTime) const
{
    const auto record = MakeRef<EffectData>();
    CopyFields(*this, *record, kRecordFields);
    // The kind follows from the order's OrderType; its type field is not consulted.
    record->type = OrderType == OrderType::BulletEffect ? EffectData::kBullet : EffectData::kOrdinary;
    record->IsNewCreate = IsNewCreate || id < 0;
    // Worked out from StartTime, because effects_delay_time is not updated when CheckStartTime
    // moves the order. For relative 0, a start of 450 gives 450 - 100 - 300 = 50 again.
    record->effects_delay_time = ToInt(StartTime - actionStart - (relative ? 0 : hitTime));
    record->effects_play_time = ToInt(PlayTime);
    return record;
}

// Returns false when the effect lay before the action and had to be pushed back to its start. The
// error is logged only for a nonzero dt, so orders that are merely laid out again stay quiet.
bool EffectOrder::CheckStartTime(int, AESkillData& skillData, int dt, bool)
{
    if (!PushBackTo(StartOf(skillData.actionOrder)))
        return true;
    if (dt != 0)
        Log::Error("###特效指令的开始时间不能在动作开始之前！");
    return false;
}

// Shorter than the list of copied fields: bullet_speed, move_time and offset, among others, go
// into the record but take no part in the comparison.
FieldNames EffectOrder::ComparedFields() const
{
    return {"id",
            "link_id",
            "IsNewCreate",
            "relative",
            "effectGo",
            "effects_loop",
            "effects_delay_time",
            "effects_name",
            "effects_hang1",
            "effects_hang2",
            "binding",
            "effects_single",
            "is_top",
            "effects_wait_time",
            "offsetX",
            "offsetY",
            "posType",
            "layerType",
            "needTurn",
            "soundId"};
}

} // namespace vandrel
