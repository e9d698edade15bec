/*
 * Holds what the timeline's orders have in common: ids, comparison, copying and the correction of
 * a start that lies too early. Equals and Clone work through field names, the shared times first
 * and then those that a kind lists in ComparedFields, so a kind extends both by naming its fields
 * once.
 */
#include "skilleditor/timeline/AEOrderData.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

namespace {

const FieldNames kTimes = {"StartTime", "PlayTime", "ShowPlayTime"};

// Null for the kinds that a skill may have many of.
const char* RefusalOfSecond(OrderType kind)
{
    switch (kind) {
    case OrderType::Charge: return "每个技能只能存在一个蓄力指令！！！";
    case OrderType::Move: return "每个技能只能存在一个移动指令！！！";
    case OrderType::Action: return "每个技能只能存在一个动作指令！！！";
    case OrderType::Blood: return "每个技能只能存在一个飘血指令！！！";
    case OrderType::EndAction: return "每个技能只能存在一个收招指令！！！";
    case OrderType::ReturnPos: return "每个技能只能存在一个返回指令！！！";
    default: return nullptr;
    }
}

} // namespace

void AEOrderData::Describe(TypeBuilder<AEOrderData>& type)
{
    type.ForFiles()
        .Field("Id", &AEOrderData::Id)
        .Field("OrderType", &AEOrderData::OrderType)
        .Field("StartTime", &AEOrderData::StartTime)
        .Field("PlayTime", &AEOrderData::PlayTime)
        .Field("ModifyType", &AEOrderData::ModifyType)
        .Field("showPlayTime", &AEOrderData::showPlayTime);
    // The stored field keeps 0 for "not set", while this property gives the play time in that
    // case. Comparisons by kTimes therefore see the length that is shown.
    type.ByName().Property("ShowPlayTime", &AEOrderData::ShowPlayTime, &AEOrderData::SetShowPlayTime);
}

int64_t AEOrderData::GetIndex()
{
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // Set once, at the first call, in steps of 100 nanoseconds. One second is worth 10,000,000
    // ids, so a later session starts above the earlier ids unless they were used up faster or the
    // clock went back.
    static int64_t counter = std::chrono::duration_cast<Ticks>(Time::Calendar().time_since_epoch()).count();
    return ++counter;
}

bool AEOrderData::CheckStartTime(int, AESkillData&, int, bool)
{
    // An order without a rule of its own counts as correct at any start.
    return true;
}
void AEOrderData::DrawUI(AESkillData&, bool&) {}

bool AEOrderData::Equals(const AEOrderData& other) const
{
    // The types are compared first, so the named fields are looked up on two objects of one class.
    return &GetType() == &other.GetType() && HaveSameFields(*this, other, kTimes) &&
           HaveSameFields(*this, other, ComparedFields());
}

Ref<AEOrderData> AEOrderData::Clone(AESkillData* skillData)
{
    // An effect order that has not been given its kind passes for a charge.
    if (const char* refusal = RefusalOfSecond(OrderType); refusal && skillData && !Cast<EffectOrder>(this)) {
        Log::Error("{}", refusal);
        return OrderType == OrderType::ReturnPos ? nullptr : this;
    }

    const Ref<AEOrderData> copy = Cast<AEOrderData>(GetType().Create());
    // The kind has to be set before InsertOrder, which picks the list by it.
    copy->OrderType = OrderType;
    copy->ModifyType = ModifyType;
    CopyFields(*this, *copy, kTimes);
    CopyFields(*this, *copy, ComparedFields());
    if (!skillData)
        return copy;
    // Taken before the insertion and after the fields were copied: with two shocks present the
    // copy gets 2, the place it is about to fill.
    if (const Ref<ShockOrder> shock = Cast<ShockOrder>(copy))
        shock->hitIndex = static_cast<int>(skillData->shockOrders.size());
    skillData->InsertOrder(copy);
    return copy;
}

bool AEOrderData::PushBackTo(float earliest)
{
    const bool isTooEarly = StartTime >= 0 && StartTime < earliest;
    if (isTooEarly)
        StartTime = earliest;
    // True means moved, the opposite sense of CheckStartTime.
    return isTooEarly;
}

} // namespace vandrel
