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
}

} // namespace vandrel
