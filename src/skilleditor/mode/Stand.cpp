/*
 * Builds the numbered slots of both sides, and picks from them the roles that take part and the
 * one used for calibration. The queries and the asset's constructor go through AllSlots, which
 * joins the sides and drops null entries, so they can use each slot unchecked.
 */
#include "skilleditor/mode/Stand.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void PosStandInfo::Describe(TypeBuilder<PosStandInfo>& type)
{
    // New<int>() takes the index, which is read-only afterwards because GetCurMergeInfo finds
    // slots by it.
    type.ForBoth()
        .New<int>()
        .ReadOnlyField("Index", &PosStandInfo::Index)
        .Field("IsShow", &PosStandInfo::IsShow)
        .Field("IsToggle", &PosStandInfo::IsToggle)
        .Field("IsAttackTarget", &PosStandInfo::IsAttackTarget)
        .Field("PlayerData", &PosStandInfo::PlayerData);
}

void Stand::Describe(TypeBuilder<Stand>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("EnemyPos", &Stand::EnemyPos)
        .Field("SelfPos", &Stand::SelfPos)
        .Field("isUnifiedTarget", &Stand::isUnifiedTarget)
        .Field("isEnemyPlay", &Stand::isEnemyPlay)
        .Field("IsUseTheSameModelId", &Stand::IsUseTheSameModelId)
        .Field("TheSamePlayer", &Stand::TheSamePlayer)
        .Field("SelfAttackOrder", &Stand::SelfAttackOrder)
        .Field("EnemyAttackOrder", &Stand::EnemyAttackOrder)
        .Field("ActionMergePosIndex", &Stand::ActionMergePosIndex)
        .Field("Setting", &Stand::Setting)
        .Method("GetCurMergeInfo", &Stand::GetCurMergeInfo);
    type.ForFiles().Field("ActionMergeSelectIndex", &Stand::ActionMergeSelectIndex);
}

Stand::Stand(int slotsPerSide)
{
    // With 15 slots per side the own side gets 1 to 15 and the enemy 16 to 30.
    for (int index = 1; index <= slotsPerSide; ++index) {
        SelfPos.push_back(MakeRef<PosStandInfo>(index));
        EnemyPos.push_back(MakeRef<PosStandInfo>(slotsPerSide + index));
    }
}

Ref<AEPlayerData> Stand::GetCurMergeInfo() const
{
    // The shared role is returned as it is, so it may be null without a logged error.
    if (IsUseTheSameModelId)
        return TheSamePlayer;
    // The first match wins. The initial ActionMergePosIndex of 0 matches no slot built by the
    // constructor, as those count from 1, so it ends in the error below.
    for (const Ref<PosStandInfo>& slot : AllSlots())
        if (slot->Index == ActionMergePosIndex)
            return slot->PlayerData;
    Log::Error("###当前选择动作校准的站位角色不存在");
    return nullptr;
}

std::vector<Ref<AEPlayerData>> Stand::RolesInPlay() const
{
    std::vector<Ref<AEPlayerData>> roles;
    for (const Ref<PosStandInfo>& slot : AllSlots())
        if (slot->IsShow && slot->IsToggle && slot->PlayerData)
            roles.push_back(slot->PlayerData);
    return roles;
}

Stand::Slots Stand::AllSlots() const
{
    // The list is a copy but its references are not, so a change to a slot made through it reaches
    // the real slot.
    Slots all = SelfPos;
    all.insert(all.end(), EnemyPos.begin(), EnemyPos.end());
    std::erase(all, nullptr);
    return all;
}

namespace NewSkillTimeline {
namespace {

constexpr int kSlotsPerSide = 15;
// The same two places on each side: 26 is 15 + 11 and 30 is 15 + 15. They must be worked out anew
// if kSlotsPerSide changes.
constexpr int kHiddenSlots[] = {11, 15, 26, 30};

} // namespace

void StandDataAsset::Describe(TypeBuilder<StandDataAsset>& type)
{
    type.ForScripts().New<>();
}

StandDataAsset::StandDataAsset() : Stand(kSlotsPerSide)
{
    Setting = MakeRef<SkillEditorSetting>();
    // Hidden slots stay in the lists, so the numbering has no gaps.
    for (const Ref<PosStandInfo>& slot : AllSlots())
        slot->IsShow = std::ranges::count(kHiddenSlots, slot->Index) == 0;
}

} // namespace NewSkillTimeline

} // namespace vandrel
