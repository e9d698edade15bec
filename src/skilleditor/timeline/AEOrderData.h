// One phase of a skill's timeline. Times are milliseconds from the start of the skill.
#pragma once

#include "engine/reflect/Copying.h"
#include "engine/reflect/Object.h"
#include "skilleditor/records/Fields.h"
#include "skilleditor/undo/IFallback.h"

namespace vandrel {

class AESkillData;

enum class OrderType {
    Charge,
    Move,
    Action,
    ActionFrameSet,
    DelayShock,
    Blood,
    SlowDown,
    AttackEffect,
    HitEffect,
    BulletEffect,
    EndAction,
    ReturnPos,
    Sound
};

// Which of an order's times the timeline view lets the user change.
enum class ModifyType { All, NoStartTime, NoPlayTime, None };

class AEOrderData : public RefCounted, public IFallback {
public:
    static void Describe(TypeBuilder<AEOrderData>& type);

    // The next order id. They count up from the time of the first, so a stored order does not meet a new one's.
    static int64_t GetIndex();

    // A copy with every field and an id of its own.
    template <class T>
    static Ref<T> CopyOrder(const Ref<T>& order)
    {
        const Ref<T> copy = order ? vandrel::Clone(*order) : nullptr;
        if (copy)
            copy->Id = GetIndex();
        return copy;
    }

    explicit AEOrderData(vandrel::OrderType kind = {}, float playTime = 1000, vandrel::ModifyType modifiable = {})
        : OrderType(kind), PlayTime(playTime), ModifyType(modifiable)
    {
    }

    // Holds the start against the orders that this one follows; false when it had to be corrected. `dt` is not 0 when
    // the user has dragged the order, who is then told more. `unifiedCompute` pins the action to the end of the move.
    virtual bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute);
    virtual void DrawUI(AESkillData& curSkill, bool& repaintImmediately);

    // By the times and the fields that the kind compares.
    bool Equals(const AEOrderData& other) const;

    // A new order that equals this one. Given a skill, it joins that skill's list; of the kinds that a skill has once,
    // none is made.
    Ref<AEOrderData> Clone(AESkillData* skillData = nullptr);

    // The length that the timeline shows: the play time, unless it has been set.
    float ShowPlayTime() const { return showPlayTime == 0 ? PlayTime : showPlayTime; }
    void SetShowPlayTime(float time) { showPlayTime = time; }

    int64_t Id = GetIndex();
    vandrel::OrderType OrderType;
    float StartTime = 0;
    float PlayTime;
    vandrel::ModifyType ModifyType;

protected:
    // Moves a start that lies too early, and says whether it did. A negative start is left alone.
    bool PushBackTo(float earliest);

private:
    virtual FieldNames ComparedFields() const { return {}; }

    float showPlayTime = 0;
};

// An order that is absent starts and ends at 0.
inline float StartOf(const Ref<AEOrderData>& order)
{
    return order ? order->StartTime : 0;
}
inline float LengthOf(const Ref<AEOrderData>& order)
{
    return order ? order->PlayTime : 0;
}
inline float EndOf(const Ref<AEOrderData>& order)
{
    return StartOf(order) + LengthOf(order);
}

} // namespace vandrel
