// The phases of a skill, each with the rule that keeps it in sequence. Effects are in EffectOrder.h.
#pragma once

#include "skilleditor/timeline/AEOrderData.h"

namespace vandrel {

struct AEPlayerData;

// The charge-up, from the start of the skill.
class ChargeOrder : public AEOrderData {
public:
    ChargeOrder() : AEOrderData(OrderType::Charge, 0, ModifyType::NoStartTime) {}

    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;
};

// The run or dash to the target.
class MoveOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<MoveOrder>& type);

    MoveOrder() : AEOrderData(OrderType::Move, 100, ModifyType::None) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    static inline const std::vector<std::string> MoveTypeSelect = {"跑", "冲刺"};

    bool IsHide = false; // the skill has no move
    int change_direction = 1;
    int MoveType = 0;

private:
    FieldNames ComparedFields() const override { return {"IsHide", "change_direction", "MoveType"}; }
};

// The attack animation. The orders that follow it move with it.
class ActionOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<ActionOrder>& type);

    ActionOrder() : AEOrderData(OrderType::Action, 1000, ModifyType::NoPlayTime) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    // The calibration role; the editor state complains when it has none.
    Ref<AEPlayerData> CalibrationRole();

    // Finds the calibration role of the editor on the scene, when there is one. The editor's mode, which lies above
    // the timeline, fills it in.
    static inline std::function<Ref<AEPlayerData>()> findCalibrationRole;

    // How long after the action's start the blow lands. No role carries a hit time, so this is 0.
    int GetCurSkillHitTime();

    std::string actions = "attack";
    int selectId = 0;
    int lastSelectId = 0;

private:
    FieldNames ComparedFields() const override { return {"actions", "selectId", "lastSelectId"}; }
    void FitShownTimeToSpeeds(const AESkillData& skillData);
};

// A stretch of the animation that plays at another speed.
class ActionFrameSetOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<ActionFrameSetOrder>& type);

    ActionFrameSetOrder() : AEOrderData(OrderType::ActionFrameSet, 100) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    float StretchedTime() const { return times == 0 ? PlayTime : PlayTime / times; }

    float times = 1;

private:
    FieldNames ComparedFields() const override { return {"times"}; }
};

// A camera shake.
class ShockOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<ShockOrder>& type);

    ShockOrder() : AEOrderData(OrderType::DelayShock, 300) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    float shock_delay = 0;
    int shock_range_x = 0;
    int shock_range_y = 0;
    int shock_rate = 0;
    int hitIndex = 0;

private:
    FieldNames ComparedFields() const override
    {
        return {"shock_delay", "shock_range_x", "shock_range_y", "shock_rate", "hitIndex"};
    }
};

// The damage number.
class BloodOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<BloodOrder>& type);

    BloodOrder() : AEOrderData(OrderType::Blood, 50, ModifyType::NoPlayTime) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    float blood_delay_time = 0;
    bool IsMutiDamege = false;
    int multistage_amount = 1;
    std::vector<int> mul_interval = {0};

private:
    FieldNames ComparedFields() const override { return {"blood_delay_time"}; }
};

// A slow-down of the cast.
class SlowDownOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<SlowDownOrder>& type);

    SlowDownOrder() : AEOrderData(OrderType::SlowDown, 200) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    float scale_delay = 0;
    int scale_rate = 0;

private:
    FieldNames ComparedFields() const override { return {"scale_delay", "scale_rate"}; }
};

// The recovery.
class EndActionOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<EndActionOrder>& type);

    EndActionOrder() : AEOrderData(OrderType::EndAction, 200) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    int actions_time = 200;

private:
    FieldNames ComparedFields() const override { return {"actions_time"}; }
};

// The way back to the stand position.
class ReturnOrder : public AEOrderData {
public:
    static void Describe(TypeBuilder<ReturnOrder>& type);

    ReturnOrder() : AEOrderData(OrderType::ReturnPos, 200) {}

    bool CheckStartTime(int totalTime, AESkillData& skillData, int dt, bool unifiedCompute) override;
    void DrawUI(AESkillData& curSkill, bool& repaintImmediately) override;

    bool IsHide = false; // the skill has no return

private:
    FieldNames ComparedFields() const override { return {"IsHide"}; }
};

} // namespace vandrel
