// A skill as the editor edits it: its record, and the timeline of orders that is built from the records and written
// back into them. The conversions are in Conversion.cpp.
#pragma once

#include "skilleditor/records/Fragments.h"
#include "skilleditor/records/SkillData.h"
#include "skilleditor/timeline/EffectOrder.h"
#include "skilleditor/timeline/Orders.h"
#include "skilleditor/undo/FallbackVo.h"

namespace vandrel {

class AESkillData : public SkillData, public IFallback {
public:
    using Orders = std::vector<Ref<AEOrderData>>;
    using Effects = std::vector<Ref<EffectOrder>>;

    // For a start-time check that no total length limits.
    static constexpr int kUnboundedTime = 999999;

    static void Describe(TypeBuilder<AESkillData>& type);

    // A deep copy, for the caller to give an id.
    static Ref<AESkillData> CopyOf(const AESkillData& other);

    // Records to orders. Orders that are already there are refreshed, not replaced.
    void ParseSkillToOrder();
    void DealEffect(const std::vector<int>& effects, OrderType orderType, const ActionOrder& order,
                    Effects& effectOrders);

    // Orders to records. The effect records go into their table, and with `isSave` into their files.
    void ParseToSkill(bool isSave);

    // Writes the skill's own record: neither its orders nor its skill-client record.
    void SaveSkillData() const;

    // Runs every start-time rule, and adds an undo entry for each order that moved.
    void ComputeAllOrder(UndoStep& fallbackVos);

    int ComputeTotalTime() const;
    int GetNextSkillDelayTime() const { return ToInt(EndOf(endActionOrder)); }
    float move_time() const;
    int HitTime() const { return actionOrder ? actionOrder->GetCurSkillHitTime() : 0; }

    // The orders of these kinds, kind by kind.
    Orders OrdersOf(std::initializer_list<OrderType> kinds) const;

    // What the timeline shows.
    Orders GetTempAllData() const;

    // `index` becomes the order's place in its list, or -1 for a single order.
    Ref<AEOrderData> GetOrderById(int64_t orderId, int& index) const;

    // Both concern the lists only; without an index the order goes to the end of its list.
    bool DeleteMatchOrder(int64_t orderId);
    void InsertOrder(const Ref<AEOrderData>& order, std::optional<int> index = {});

    // Gives the order of the same id the state of `value`, and returns the state that it had.
    Ref<AEOrderData> FallbackOrderByOrder(const AEOrderData& value);
    Value FallBack(const Value& value, Operation operation, const std::string& propertyName, int index) override;
    Value ReFallBack(const Value& value, Operation operation, const std::string& propertyName, int index) override;

    void DrawUI(bool& repaintImmediately);
    static void DrawOneBackArg(BackArg& data, int index);

    Ref<ChargeOrder> chargeOrder = MakeRef<ChargeOrder>();
    Ref<MoveOrder> moveOrder = MakeRef<MoveOrder>();
    Ref<ActionOrder> actionOrder = MakeRef<ActionOrder>();
    Ref<BloodOrder> bloodOrder = MakeRef<BloodOrder>();
    Ref<EndActionOrder> endActionOrder = MakeRef<EndActionOrder>();
    Ref<ReturnOrder> returnOrder = MakeRef<ReturnOrder>();
    std::vector<Ref<ActionFrameSetOrder>> actionFrameSetOrders;
    std::vector<Ref<ShockOrder>> shockOrders;
    std::vector<Ref<SlowDownOrder>> slowDownOrders;
    Effects attackEffects, hitEffects, bulletEffects;
    bool IsFoldOut = false;
    bool IsMutiDamege = false;
    bool IsSyncDelayDamege = false;
    int64_t doubleClickTime = 0;
    int hit_time = 0; // as the last conversion took it

private:
    // Calls `visit` with the member that holds a kind: a Ref, or a list of them.
    template <class Self, class Visitor>
    static void VisitHolder(Self& self, OrderType kind, Visitor visit);

    Orders AllOrders() const;
    void HideMoveAndReturn();
    Value Apply(const Value& value, Operation operation, const std::string& propertyName, int index, Operation inserts);

    void ReadApproach(SkillDataExpression& client);
    void ReadShakes(const SkillDataExpression& client);
    void ReadBlood(const SkillDataExpression& client);
    void ReadRecovery(const SkillDataExpression& client);
    void WriteShakes(SkillDataExpression& client) const;
    std::vector<int> WriteEffects(const Effects& orders, std::optional<size_t> slots, bool isSave) const;
};

} // namespace vandrel
