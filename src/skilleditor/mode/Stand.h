// The stand slots of a preview: who stands where, and who the action is calibrated to.
#pragma once

#include "skilleditor/mode/SkillEditorSetting.h"
#include "skilleditor/records/PlayerData.h"

namespace vandrel {

struct PosStandInfo : RefCounted {
    static void Describe(TypeBuilder<PosStandInfo>& type);

    explicit PosStandInfo(int index = 0) : Index(index) {}

    int Index;
    bool IsShow = true;
    bool IsToggle = false; // it takes part
    bool IsAttackTarget = false;
    Ref<AEPlayerData> PlayerData = MakeRef<AEPlayerData>();
};

// What the editor state and the stand asset both hold.
class Stand : public Object {
public:
    using Slots = std::vector<Ref<PosStandInfo>>;

    static void Describe(TypeBuilder<Stand>& type);

    // The calibration role: the shared one, or that of the slot `ActionMergePosIndex`.
    Ref<AEPlayerData> GetCurMergeInfo() const;

    // Of the slots that are shown and toggled, the own side first.
    std::vector<Ref<AEPlayerData>> RolesInPlay() const;

    Slots EnemyPos, SelfPos;
    bool isUnifiedTarget = true;
    bool isEnemyPlay = false;
    bool IsUseTheSameModelId = true; // one shared role stands in for every slot
    Ref<AEPlayerData> TheSamePlayer;
    std::vector<int> SelfAttackOrder, EnemyAttackOrder;
    int ActionMergeSelectIndex = 0;
    int ActionMergePosIndex = 0;
    Ref<NewSkillTimeline::SkillEditorSetting> Setting;

protected:
    // The own slots count from 1, and the enemy's go on from there.
    explicit Stand(int slotsPerSide);

    Slots AllSlots() const;
};

namespace NewSkillTimeline {

class StandDataAsset : public Stand {
public:
    static void Describe(TypeBuilder<StandDataAsset>& type);

    StandDataAsset();
};

} // namespace NewSkillTimeline

} // namespace vandrel
