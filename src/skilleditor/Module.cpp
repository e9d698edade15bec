/*
 * Registers the skill editor's records, orders, tables and scene components for reflection, then
 * installs two callbacks that the effect table and the action order use to reach the editor's
 * state. Both look that state up when called, so they can be set before any editor exists.
 */
#include "skilleditor/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/mode/SkillEditorArt.h"
#include "skilleditor/mode/SkillStart.h"
#include "skilleditor/records/MyStaticEffect.h"
#include "skilleditor/records/MyStaticModel.h"
#include "skilleditor/records/MyStaticSkillClient.h"
#include "skilleditor/timeline/MyStaticSkill.h"

namespace vandrel {

void RegisterSkillEditor()
{
    using namespace NewSkillTimeline;

    Types::Register<SkillData, SkillDataExpression, EffectData, ModelData, PlayerData, AEPlayerData>();
    Types::Register<IObject2String, ActionFrame, BackArg, BigEffect, CustomPosition, ShockData,
                    TnterpretationsSlowDown>();
    Types::Register<AEOrderData, ChargeOrder, MoveOrder, ActionOrder, ActionFrameSetOrder, ShockOrder, BloodOrder,
                    SlowDownOrder, EffectOrder, EndActionOrder, ReturnOrder, AESkillData>();
    Types::Register<MyStaticEffect, MyStaticModel, MyStaticSkill, MyStaticSkillClient>();
    Types::Register<PosStandInfo, Stand, EditorSkillVo, SkillDataAsset, StandDataAsset, SkillEditorSetting>();
    Types::Register<SkillStart, SkillEditorArt, HideOnPlaying>();

    // The tables and the timeline lie below the editor's state, which they ask through these.
    MyStaticEffect::unsavedEffectIds = [] { return EditorSkillVo::GetNewSkillIdList().value_or(std::vector<int>()); };
    // Gives null when the scene has no editor or the editor holds no SkillVo, so whoever asks must
    // handle a missing role.
    ActionOrder::findCalibrationRole = [] {
        const Ref<SkillEditorArt> editor = SkillEditorArt::FindInScene();
        return editor && editor->SkillVo ? editor->SkillVo->GetCurMergeInfo() : nullptr;
    };
}

} // namespace vandrel
