// A skill's records to its orders, and back.
#include "skilleditor/records/MyStaticEffect.h"
#include "skilleditor/records/PlayerData.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

namespace {

constexpr int kDefaultMoveSpeed = 20;
constexpr int kDefaultBloodDelay = 100;
constexpr int kDefaultFloatStyle = 2;
// Given to the return as it stands, and to the move unless the skill has none.
constexpr float kMoveTime = 100; // there and back alike; the game takes the real time from the speed
constexpr size_t kAttackSlots = 6;
constexpr size_t kHitSlots = 3;

// Makes the order only when the slot is null. An order that is already there keeps whatever the
// record does not carry, so a skill can be parsed again without losing it.
template <class Order>
Order& Ensure(Ref<Order>& order)
{
    if (!order)
        order = MakeRef<Order>();
    return *order;
}

// Zero counts as unset, and the defaults go into the record itself, not just into the orders. A
// blood delay of 0 therefore becomes 100 here and is written back as 100 by ParseToSkill.
void FillDefaults(SkillDataExpression& client)
{
    client.move_speed = client.move_speed ? client.move_speed : kDefaultMoveSpeed;
    client.blood_delay_time = client.blood_delay_time ? client.blood_delay_time : kDefaultBloodDelay;
    client.float_style = client.float_style ? client.float_style : kDefaultFloatStyle;
    if (client.actions.empty() || client.actions == "none")
        client.actions = "attack";
}

} // namespace

// Lays the orders out from the record. The sequence matters: ReadApproach sets the action's start
// and hit_time, which the blood and the effects add to their delays, and ReadRecovery hangs the
// end action on the blood's start.
void AESkillData::ParseSkillToOrder()
{
    SkillDataExpression& client = Client();
    // Once true it stays true, even when multistage_amount later falls back to 1.
    IsMutiDamege = IsMutiDamege || multistage_amount > 1;
    FillDefaults(client);

    ReadApproach(client);
    ReadShakes(client);
    ReadBlood(client);
    DealEffect(client.effects_action, OrderType::AttackEffect, *actionOrder, attackEffects);
    DealEffect(client.effects_bullet, OrderType::BulletEffect, *actionOrder, bulletEffects);
    DealEffect(client.effects_hit, OrderType::HitEffect, *actionOrder, hitEffects);
    ReadRecovery(client);

    // The animation can outlast the recovery and the return, so the later of the two ends counts.
    TotalTime = std::max(ToInt(EndOf(returnOrder)), ToInt(EndOf(actionOrder)));
    HideMoveAndReturn();
}

// The charge, the move and the action.
void AESkillData::ReadApproach(SkillDataExpression& client)
{
    Ensure(chargeOrder).PlayTime = client.charge_time;

    MoveOrder& move = Ensure(moveOrder);
    // Without a move the time is 0 and the action follows the charge directly.
    move.PlayTime = HasMove() ? kMoveTime : 0;
    move.MoveType = client.rush_type;
    move.CheckStartTime(kUnboundedTime, *this, 0, false);

    ActionOrder& action = Ensure(actionOrder);
    action.actions = client.actions;
    // The length comes from the animation that the record names. The record holds no length of its
    // own, and ParseToSkill writes none.
    action.PlayTime = AEPlayerData::GetAnimTimeByName(action.actions);
    action.StartTime = EndOf(moveOrder);
    hit_time = HitTime();
}

void AESkillData::ReadShakes(const SkillDataExpression& client)
{
    // Grows the list but never shortens it: with four orders and two shocks in the record, the
    // last two orders stay as they are.
    shockOrders.resize(std::max(shockOrders.size(), client.shock.size()));
    for (size_t i = 0; i < client.shock.size(); ++i) {
        const auto [delay, duration, rangeX, rangeY, rate] = client.shock[i];
        ShockOrder& order = Ensure(shockOrders[i]);
        order.shock_delay = delay;
        order.StartTime = order.shock_delay + hit_time;
        order.PlayTime = duration;
        order.shock_range_x = rangeX;
        order.shock_range_y = rangeY;
        order.shock_rate = rate;
    }
}

void AESkillData::ReadBlood(const SkillDataExpression& client)
{
    BloodOrder& blood = Ensure(bloodOrder);
    blood.blood_delay_time = client.blood_delay_time;
    // With the action at 100, a hit time of 0 and a delay of 100, the number appears at 200.
    // ParseToSkill takes the same two terms off again.
    blood.StartTime = actionOrder->StartTime + hit_time + blood.blood_delay_time;
    blood.IsMutiDamege = IsMutiDamege;
    blood.multistage_amount = multistage_amount;
    blood.mul_interval = client.mul_interval;
}

// The end action and the return.
void AESkillData::ReadRecovery(const SkillDataExpression& client)
{
    EndActionOrder& end = Ensure(endActionOrder);
    end.actions_time = client.actions_time;
    end.PlayTime = client.actions_time;
    // Needs the blood order in place, since its start becomes the end action's start. The 0 says
    // that nobody is dragging, which keeps the check from logging an error.
    end.CheckStartTime(kUnboundedTime, *this, 0, false);

    Ensure(returnOrder).PlayTime = kMoveTime;
    returnOrder->CheckStartTime(kUnboundedTime, *this, 0, false);
}

// Empty slots and unknown ids take no place in the list, so a second run meets each effect where the first put it.
void AESkillData::DealEffect(const std::vector<int>& effects, OrderType orderType, const ActionOrder& order,
                             Effects& effectOrders)
{
    // Null entries go first, so that place counts real orders only. For the ids {7, 0, 9}, orders
    // 0 and 1 then take 7 and 9.
    std::erase(effectOrders, nullptr);
    size_t place = 0;
    for (const int effectId : effects) {
        const Ref<EffectData> record = effectId != 0 ? MyStaticEffect::GetData(effectId) : nullptr;
        if (!record)
            continue;
        // An order is added only when the existing ones are used up. Orders beyond the record's
        // last effect are left in the list.
        if (place == effectOrders.size())
            effectOrders.push_back(MakeRef<EffectOrder>(orderType));
        effectOrders[place++]->TakeFromRecord(*record, order.StartTime, hit_time);
    }
}

// The reverse of ParseSkillToOrder: turns start times back into delays and fills the record from
// the orders. With isSave the effect records are saved too; the skill's own record is only filled.
void AESkillData::ParseToSkill(bool isSave)
{
    SkillDataExpression& client = Client();
    // Checked before the first field is written, so a throw does not leave the record half
    // converted. The return order is not needed, because nothing of it goes into the record.
    if (!chargeOrder || !moveOrder || !actionOrder || !bloodOrder || !endActionOrder)
        throw Error("skill {} lacks one of its orders", id);
    hit_time = HitTime();

    client.charge_time = ToInt(chargeOrder->PlayTime);
    client.rush_type = moveOrder->MoveType;
    client.actions = actionOrder->actions;
    WriteShakes(client);
    // Taken from where the order now lies, not from its blood_delay_time: a start of 250 with the
    // action at 100 and a hit time of 0 gives 150.
    client.blood_delay_time = ToInt(bloodOrder->StartTime - actionOrder->StartTime - hit_time);
    multistage_amount = bloodOrder->multistage_amount;
    client.mul_interval = bloodOrder->mul_interval;
    client.effects_action = WriteEffects(attackEffects, kAttackSlots, isSave);
    client.effects_hit = WriteEffects(hitEffects, kHitSlots, isSave);
    client.effects_bullet = WriteEffects(bulletEffects, std::nullopt, isSave);
    client.actions_time = endActionOrder->actions_time;
}

// Rebuilds the list from all shock orders. It takes off the hit_time that ReadShakes added, so an
// order that has not moved gives its old delay.
void AESkillData::WriteShakes(SkillDataExpression& client) const
{
    client.shock.clear();
    for (const Ref<ShockOrder>& order : shockOrders)
        client.shock.push_back({ToInt(order->StartTime - hit_time), ToInt(order->PlayTime), order->shock_range_x,
                                order->shock_range_y, order->shock_rate});
}

// Gives the ids: in that many slots, or as many as there are.
std::vector<int> AESkillData::WriteEffects(const Effects& orders, std::optional<size_t> slots, bool isSave) const
{
    // Zeros mark free slots: two attack effects 3 and 5 give {3, 5, 0, 0, 0, 0}. Without a slot
    // count the list starts empty and grows.
    std::vector<int> ids(slots.value_or(0));
    for (const Ref<EffectOrder>& order : orders) {
        const Ref<EffectData> record = order->ToRecord(actionOrder->StartTime, hit_time);
        // Done for each order, saving or not, so the shared dictionary holds the edited effect. Of
        // two orders with the same id, the later one's record stays.
        MyStaticEffect::EffectDataDic()[record->id] = record;
        if (!slots)
            ids.push_back(record->id);
        else if (const auto empty = std::ranges::find(ids, 0); empty != ids.end())
            *empty = record->id;
        else
            Log::Error("skill {} has no free slot for effect {}, which is left out", id, record->id);
        // Also reached by an effect that found no free slot: its record is saved although the
        // skill does not list it.
        if (isSave)
            record->Save();
    }
    return ids;
}

} // namespace vandrel
