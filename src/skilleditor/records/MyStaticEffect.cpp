/*
 * Publishes the effect table to scripts, rebuilds its index file on request and hands out new ids.
 * The work is done by the shared table object.
 */
#include "skilleditor/records/MyStaticEffect.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void MyStaticEffect::Describe(TypeBuilder<MyStaticEffect>& type)
{
    // The two GetNewSkillId overloads are wrapped in lambdas because the bare name of an
    // overloaded function does not tell which one is meant.
    type.ForScripts()
        .Field("EffectPath", &EffectPath)
        .Function("ReWriteAll", &ReWriteAll)
        .Function("GetEffects", &GetEffects)
        .Function("GetData", &GetData)
        .Function("ClearCache", &ClearCache)
        .Function("GetNewSkillId", [] { return GetNewSkillId(); })
        .Function("GetNewSkillId", [](int startId) { return GetNewSkillId(startId); })
        .FieldOnDemand("EffectDataDic", &EffectDataDic)
        .FieldOnDemand("EffectId2NameSearchDic", &EffectId2NameSearchDic)
        .FieldOnDemand("EffectNames", &EffectNames)
        .FieldOnDemand("NewEditorEffectDic", &NewEditorEffectDic);
}

void MyStaticEffect::ReWriteAll()
{
    table.Import();
    table.WriteIndexFile();
}

int MyStaticEffect::GetNewSkillId()
{
    // Calling an empty std::function throws, so an unset hook counts as no unsaved ids.
    return table.FreeIdBelow(0, unsavedEffectIds ? unsavedEffectIds() : std::vector<int>());
}

} // namespace vandrel
