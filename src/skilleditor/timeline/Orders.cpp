/*
 * Keeps the phases of a skill in sequence. Each CheckStartTime reads the start or end of the phase
 * it depends on, corrects its own start and tells whether that start was acceptable. The move
 * hangs on the charge, the action on the move, the blood on the action, the end action on the
 * blood and the return on the end action, so checks have to run in that direction. The action
 * passes its check on to most of the orders after it. Where dt is looked at, a nonzero value means
 * a drag and allows an error to be logged.
 */
#include "skilleditor/timeline/Orders.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

void MoveOrder::Describe(TypeBuilder<MoveOrder>& type)
{
    type.ForFiles()
        .Field("IsHide", &MoveOrder::IsHide)
        .Field("change_direction", &MoveOrder::change_direction)
        .Field("MoveType", &MoveOrder::MoveType);
}

// The start is fixed to the end of the charge, so whatever was set before is overwritten.
bool MoveOrder::CheckStartTime(int, AESkillData& skillData, int, bool)
{
    StartTime = EndOf(skillData.chargeOrder);
    return true;
}

void ActionOrder::Describe(TypeBuilder<ActionOrder>& type)
{
    type.ForFiles()
        .Field("actions", &ActionOrder::actions)
        .Field("selectId", &ActionOrder::selectId)
        .Field("lastSelectId", &ActionOrder::lastSelectId);
}

// In a unified computation the action just snaps to the end of the move and leaves the other
// orders alone. Otherwise only a start that is too late is corrected; an earlier one may overlap
// the move.
bool ActionOrder::CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute)
{
    const float moveEnd = EndOf(skillData.moveOrder);
    if (unifiedCompute) {
        StartTime = moveEnd;
        return true;
    }
    const bool isTooLate = StartTime > moveEnd;
    if (isTooLate) {
        StartTime = moveEnd;
        Log::Error("###动作指令的开始时间不能在移动指令完成之后！");
    }
    FitShownTimeToSpeeds(skillData);
    using enum vandrel::OrderType;
    // The followers get the same dt, so they can report a drag of the action. Their results are
    // dropped: the return value speaks for the action alone. The return order is not among them.
    for (const auto& order :
         skillData.OrdersOf({Blood, DelayShock, SlowDown, AttackEffect, HitEffect, BulletEffect, EndAction}))
        order->CheckStartTime(totalTime, skillData, dt, false);
    return !isTooLate;
}

void ActionOrder::FitShownTimeToSpeeds(const AESkillData& skillData)
{
    // Starts from PlayTime each time, so repeated checks do not pile up the gains. A stretch of
    // 100 at twice the speed lasts 50 and takes 50 off.
    SetShowPlayTime(PlayTime);
    for (const Ref<ActionFrameSetOrder>& stretch : skillData.actionFrameSetOrders) {
        if (!stretch || stretch->times == 1)
            continue;
        const float gain = stretch->times < 1 ? stretch->StretchedTime() : stretch->StretchedTime() - stretch->PlayTime;
        SetShowPlayTime(ShowPlayTime() + gain);
    }
}

// Null both when no finder has been set and when the finder has nothing to give.
Ref<AEPlayerData> ActionOrder::CalibrationRole()
{
    return findCalibrationRole ? findCalibrationRole() : nullptr;
}

int ActionOrder::GetCurSkillHitTime()
{
    // Called only for the complaint about a missing role; the result is not used.
    CalibrationRole();
    return 0;
}

void ActionFrameSetOrder::Describe(TypeBuilder<ActionFrameSetOrder>& type)
{
    type.ForFiles().Field("times", &ActionFrameSetOrder::times);
}

// The shown time is set only when the start was acceptable. A stretch of 100 at half speed is
// shown as 200.
bool ActionFrameSetOrder::CheckStartTime(int, AESkillData& skillData, int, bool)
{
    if (PushBackTo(StartOf(skillData.actionOrder))) {
        Log::Error("###动作帧的开始时间不能在动作开始之前");
        return false;
    }
    SetShowPlayTime(StretchedTime());
    return true;
}

void ShockOrder::Describe(TypeBuilder<ShockOrder>& type)
{
    type.ForFiles()
        .Field("shock_delay", &ShockOrder::shock_delay)
        .Field("shock_range_x", &ShockOrder::shock_range_x)
        .Field("shock_range_y", &ShockOrder::shock_range_y)
        .Field("shock_rate", &ShockOrder::shock_rate)
        .Field("hitIndex", &ShockOrder::hitIndex);
}

bool ShockOrder::CheckStartTime(int, AESkillData& skillData, int, bool)
{
    skillData.HitTime(); // no start can lie before a hit time of 0, but a missing calibration role is reported
    return true;
}

void BloodOrder::Describe(TypeBuilder<BloodOrder>& type)
{
    type.ForFiles()
        .Field("blood_delay_time", &BloodOrder::blood_delay_time)
        .Field("IsMutiDamege", &BloodOrder::IsMutiDamege)
        .Field("multistage_amount", &BloodOrder::multistage_amount)
        .Field("mul_interval", &BloodOrder::mul_interval);
}

bool BloodOrder::CheckStartTime(int, AESkillData& skillData, int dt, bool)
{
    const float hit = StartOf(skillData.actionOrder) + skillData.HitTime();
    const bool wasTooEarly = PushBackTo(hit);
    // Has to follow the push, so that the delay is never negative. With the hit at 100, a start of
    // 250 gives a delay of 150, while a start of 80 is moved to 100 and gives 0.
    blood_delay_time = StartTime - hit;
    if (wasTooEarly && dt != 0)
        Log::Error("###飘血指令必须在Model_Attr的当前技能的hit_time之后！");
    return !wasTooEarly;
}

void SlowDownOrder::Describe(TypeBuilder<SlowDownOrder>& type)
{
    type.ForFiles().Field("scale_delay", &SlowDownOrder::scale_delay).Field("scale_rate", &SlowDownOrder::scale_rate);
}

// Unlike the blood's check, this one reports a start that is too early even when dt is 0.
bool SlowDownOrder::CheckStartTime(int, AESkillData& skillData, int, bool)
{
    const bool wasTooEarly = PushBackTo(StartOf(skillData.actionOrder));
    scale_delay = StartTime - StartOf(skillData.actionOrder);
    if (wasTooEarly)
        Log::Error("###施法减速指令的开始时间不能在动作开始之前！");
    return !wasTooEarly;
}

void EndActionOrder::Describe(TypeBuilder<EndActionOrder>& type)
{
    type.ForFiles().Field("actions_time", &EndActionOrder::actions_time);
}

// The start is always the blood's, so a drag has no effect beyond the logged error, and the result
// is true even then.
bool EndActionOrder::CheckStartTime(int, AESkillData& skillData, int dt, bool)
{
    StartTime = StartOf(skillData.bloodOrder);
    if (dt != 0)
        Log::Error("###收招动作由受击，飘血和多段伤害攻击间隔共同决定,不能拖动!");
    return true;
}

void ReturnOrder::Describe(TypeBuilder<ReturnOrder>& type)
{
    type.ForFiles().Field("IsHide", &ReturnOrder::IsHide);
}

bool ReturnOrder::CheckStartTime(int, AESkillData& skillData, int, bool)
{
    StartTime = EndOf(skillData.endActionOrder);
    return true;
}

} // namespace vandrel
