/*
 * Keeps a skill's timeline of orders: looks them up, inserts and deletes them, applies their start
 * rules and undoes or redoes changes. VisitHolder maps a kind to the member that holds it, and
 * OrdersOf, InsertOrder and DeleteMatchOrder go through it. Orders are found by id, so a copied
 * skill needs fresh ids while an undo entry has to keep the old one. Apply serves both directions
 * of the undo stack.
 */
#include "skilleditor/timeline/AESkillData.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/store/RecordFiles.h"
#include "skilleditor/timeline/MyStaticSkill.h"

namespace vandrel {

namespace {

using enum OrderType;

// The kinds held in a single Ref, each with the message that refuses its deletion. GetOrderById
// and DeleteMatchOrder search these before the lists, so a new kind has to be entered here or in
// kListKinds to be found by id.
constexpr std::pair<OrderType, const char*> kSingleKinds[] = {
    {Charge, "###蓄力指令不能删除,不需要蓄力可以将蓄力时间调整为0"},
    {Move, "###移动指令不能删除"},
    {Action, "###动作指令不能删除"},
    {Blood, "###飘血指令不能删除"},
    {EndAction, "###收招指令不能删除"},
    {ReturnPos, "###返回指令不能删除"},
};
constexpr OrderType kListKinds[] = {ActionFrameSet, DelayShock, SlowDown, AttackEffect, HitEffect, BulletEffect};

// Tells a list from a single Ref at compile time. VisitHolder instantiates a visitor for every
// holder, so code that uses list operations must stand behind this test even if it is called for
// list kinds only.
template <class Holder>
concept OrderList = requires(Holder holder)
{
    holder.size();
};

bool HasId(const Ref<AEOrderData>& order, int64_t id)
{
    return order && order->Id == id;
}

bool IsHidden(const Ref<AEOrderData>& order)
{
    return (Cast<MoveOrder>(order) || Cast<ReturnOrder>(order)) && GetField(*order, "IsHide").To<bool>();
}

} // namespace

template <class Self, class Visitor>
void AESkillData::VisitHolder(Self& self, OrderType kind, Visitor visit)
{
    // Sound has no holder: the visitor is not called, and whatever the caller collects stays as it
    // was.
    switch (kind) {
    case Charge: return visit(self.chargeOrder);
    case Move: return visit(self.moveOrder);
    case Action: return visit(self.actionOrder);
    case Blood: return visit(self.bloodOrder);
    case EndAction: return visit(self.endActionOrder);
    case ReturnPos: return visit(self.returnOrder);
    case ActionFrameSet: return visit(self.actionFrameSetOrders);
    case DelayShock: return visit(self.shockOrders);
    case SlowDown: return visit(self.slowDownOrders);
    case AttackEffect: return visit(self.attackEffects);
    case HitEffect: return visit(self.hitEffects);
    case BulletEffect: return visit(self.bulletEffects);
    case Sound: return;
    }
}

void AESkillData::Describe(TypeBuilder<AESkillData>& type)
{
    type.ForFiles()
        .Field("chargeOrder", &AESkillData::chargeOrder)
        .Field("moveOrder", &AESkillData::moveOrder)
        .Field("actionOrder", &AESkillData::actionOrder)
        .Field("bloodOrder", &AESkillData::bloodOrder)
        .Field("endActionOrder", &AESkillData::endActionOrder)
        .Field("returnOrder", &AESkillData::returnOrder)
        .Field("actionFrameSetOrders", &AESkillData::actionFrameSetOrders)
        .Field("shockOrders", &AESkillData::shockOrders)
        .Field("slowDownOrders", &AESkillData::slowDownOrders)
        .Field("attackEffects", &AESkillData::attackEffects)
        .Field("hitEffects", &AESkillData::hitEffects)
        .Field("bulletEffects", &AESkillData::bulletEffects)
        .Field("IsFoldOut", &AESkillData::IsFoldOut)
        .Field("IsMutiDamege", &AESkillData::IsMutiDamege)
        .Field("IsSyncDelayDamege", &AESkillData::IsSyncDelayDamege)
        .Field("doubleClickTime", &AESkillData::doubleClickTime)
        .Field("hit_time", &AESkillData::hit_time);
}

Ref<AESkillData> AESkillData::CopyOf(const AESkillData& other)
{
    static const FieldNames kNotCopied = {"id", "IsNewCreate", "skillType", "virtualObj", "virtualName", "hit_time"};
    const Ref<AESkillData> copy = Clone(other);
    // Puts the listed fields back to the values of a new skill. It has to follow Clone, which
    // would fill them again.
    CopyFields(AESkillData(), *copy, kNotCopied);
    copy->Expression = SkillDataExpression::CopyOf(other.Client());
    // The cloned orders still carry the ids of the originals.
    for (const Ref<AEOrderData>& order : copy->AllOrders())
        order->Id = AEOrderData::GetIndex();
    return copy;
}

void AESkillData::SaveSkillData() const
{
    static const FieldNames kSaved = {
        "IsNewCreate",  "id",       "name_preview",      "attack_dist_type", "forwardOffset",   "target_type",
        "range_amount", "show_hit", "multistage_amount", "multistage_scale", "skill_client_id", "TotalTime"};
    // The base type leaves the timeline out of the JSON, and fields not listed above are written
    // with their defaults.
    SkillData plain;
    CopyFields(*this, plain, kSaved);
    // The record is saved while the arguments are evaluated, so a failed save throws before
    // success is logged.
    Log::Info("资源保存成功:{0}", SaveRecord(MyStaticSkill::SkillPath, id, ToJsonText(plain)));
}

void AESkillData::ComputeAllOrder(UndoStep& fallbackVos)
{
    // Each rule sees the starts that were already corrected for the kinds before it, so the
    // sequence of AllOrders matters.
    for (const Ref<AEOrderData>& order : AllOrders()) {
        // The free Clone keeps the id, by which undo finds the order again. The member
        // AEOrderData::Clone would give a new one.
        const Ref<AEOrderData> before = Clone(*order);
        order->CheckStartTime(kUnboundedTime, *this, 0, order == actionOrder);
        if (!before->Equals(*order))
            fallbackVos.push_back({this, Operation::Modify, before});
    }
}

int AESkillData::ComputeTotalTime() const
{
    // Absent orders count as 0. Charge 500, move 1000 and an action starting at 1200 give
    // max(1500, 1200) = 1500. With an action of 1000, an end action of 300 and a return of 200 the
    // end is 3000, and an effect from 2800 for 500 extends it to 3300. Shocks, blood, slow-downs
    // and frame sets do not extend it.
    const float actionStart = std::max(LengthOf(chargeOrder) + LengthOf(moveOrder), StartOf(actionOrder));
    float end = actionStart + LengthOf(actionOrder) + LengthOf(endActionOrder) + LengthOf(returnOrder);
    for (const Ref<AEOrderData>& effect : OrdersOf({AttackEffect, HitEffect, BulletEffect}))
        end = std::max(end, EndOf(effect));
    return ToInt(end);
}

float AESkillData::move_time() const
{
    constexpr float kDistance = 5000, kTimeWithoutSpeed = 200;
    // The fixed time avoids a division by zero. A speed of 10 gives 5000 / 10 = 500.
    return Client().move_speed == 0 ? kTimeWithoutSpeed : kDistance / static_cast<float>(Client().move_speed);
}

AESkillData::Orders AESkillData::OrdersOf(std::initializer_list<OrderType> kinds) const
{
    Orders orders;
    for (const OrderType kind : kinds) {
        VisitHolder(*this, kind, [&]<class Holder>(const Holder& holder) {
            if constexpr (OrderList<Holder>)
                orders.insert(orders.end(), holder.begin(), holder.end());
            else
                orders.push_back(holder);
        });
    }
    // A single order may be absent. Dropping nulls here lets callers follow each pointer
    // unchecked.
    std::erase(orders, nullptr);
    return orders;
}

// In the order in which their rules depend on each other.
AESkillData::Orders AESkillData::AllOrders() const
{
    return OrdersOf({Charge, Move, Action, Blood, ActionFrameSet, DelayShock, SlowDown, AttackEffect, HitEffect,
                     BulletEffect, EndAction, ReturnPos});
}

AESkillData::Orders AESkillData::GetTempAllData() const
{
    // The same kinds as in AllOrders, but with the frame sets directly after the action. A hidden
    // move or return is missing only from this view; ComputeAllOrder still checks it.
    Orders shown = OrdersOf({Charge, Move, Action, ActionFrameSet, Blood, DelayShock, SlowDown, AttackEffect, HitEffect,
                             BulletEffect, EndAction, ReturnPos});
    std::erase_if(shown, IsHidden);
    return shown;
}

Ref<AEOrderData> AESkillData::GetOrderById(int64_t orderId, int& index) const
{
    const auto matches = [=](const Ref<AEOrderData>& order) { return HasId(order, orderId); };
    for (const auto& single : kSingleKinds) {
        if (const Orders orders = OrdersOf({single.first}); std::ranges::any_of(orders, matches)) {
            index = -1;
            return orders.front();
        }
    }
    for (const OrderType kind : kListKinds) {
        const Orders orders = OrdersOf({kind});
        if (const auto found = std::ranges::find_if(orders, matches); found != orders.end()) {
            index = static_cast<int>(found - orders.begin());
            return *found;
        }
    }
    // Nothing was found, and `index` keeps the caller's value, so the result has to be tested
    // first.
    return nullptr;
}

bool AESkillData::DeleteMatchOrder(int64_t orderId)
{
    const auto matches = [=](const Ref<AEOrderData>& order) { return HasId(order, orderId); };
    for (const auto& [kind, refusal] : kSingleKinds) {
        if (std::ranges::any_of(OrdersOf({kind}), matches)) {
            Log::Error("{}", refusal);
            return false;
        }
    }
    bool isDeleted = false;
    for (const OrderType kind : kListKinds) {
        // Works on the member itself, because OrdersOf returns a copy and erasing there would
        // leave the skill unchanged. The exchange runs only on a match, so the first one is erased
        // and later lists are left alone.
        VisitHolder(*this, kind, [&]<class Holder>(Holder& list) {
            if constexpr (OrderList<Holder>) {
                if (const auto found = std::ranges::find_if(list, matches);
                    found != list.end() && !std::exchange(isDeleted, true))
                    list.erase(found);
            }
        });
    }
    return isDeleted;
}

void AESkillData::InsertOrder(const Ref<AEOrderData>& order, std::optional<int> index)
{
    // An order of a single kind, or of one without a holder, is passed over silently.
    VisitHolder(*this, order->OrderType, [&]<class Holder>(Holder& list) {
        if constexpr (OrderList<Holder>) {
            // The bound is one more than the size because the place behind the last entry is
            // valid: a list of 3 takes 0 to 3.
            const size_t place = index ? CheckIndex(*index, list.size() + 1) : list.size();
            list.insert(list.begin() + place, Value(order).To<typename Holder::value_type>());
        }
    });
}

// The order keeps its identity, because older entries on the undo stack are addressed to it.
Ref<AEOrderData> AESkillData::FallbackOrderByOrder(const AEOrderData& value)
{
    int index = 0;
    const Ref<AEOrderData> order = GetOrderById(value.Id, index);
    // An id that is gone, or that belongs to an order of another type, changes nothing and gives
    // null.
    if (!order || &order->GetType() != &value.GetType())
        return nullptr;
    // Copied before the overwrite and with the same id, so the result can be handed back later to
    // reverse the step.
    const Ref<AEOrderData> replaced = Clone(*order);
    CopyMap copies;
    CopyMembers(value, *order, copies);
    return replaced;
}

Value AESkillData::FallBack(const Value& value, Operation operation, const std::string& propertyName, int index)
{
    return Apply(value, operation, propertyName, index, Operation::Delete);
}

Value AESkillData::ReFallBack(const Value& value, Operation operation, const std::string& propertyName, int index)
{
    return Apply(value, operation, propertyName, index, Operation::Add);
}

// Undoing a deletion and redoing an addition both insert.
Value AESkillData::Apply(const Value& value, Operation operation, const std::string& propertyName, int index,
                         Operation inserts)
{
    // A named property is a field of the skill itself, so the orders are not touched.
    if (!propertyName.empty())
        return SwapField(propertyName, value);
    const Ref<AEOrderData> order = Cast<AEOrderData>(value.AsObject());
    if (!order)
        return {};
    if (operation == Operation::Modify) {
        // The state just replaced is returned, which is what the opposite step needs.
        const Ref<AEOrderData> replaced = FallbackOrderByOrder(*order);
        return replaced ? Value(replaced) : Value();
    }
    // On undo a Delete inserts and an Add deletes; on redo it is the other way round. A negative
    // index, such as GetOrderById gives for a single order, changes nothing.
    if (index >= 0 && operation == inserts)
        InsertOrder(order, index);
    else if (index >= 0)
        DeleteMatchOrder(order->Id);
    return value;
}

void AESkillData::HideMoveAndReturn()
{
    // Both orders must be present. GetTempAllData leaves them out while the flag is set.
    moveOrder->IsHide = returnOrder->IsHide = !HasMove();
}

} // namespace vandrel
