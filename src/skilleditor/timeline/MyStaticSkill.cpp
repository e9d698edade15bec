/*
 * Exposes the skill table to scripts and rebuilds its index file from a fresh import.
 */
#include "skilleditor/timeline/MyStaticSkill.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void MyStaticSkill::Describe(TypeBuilder<MyStaticSkill>& type)
{
    type.ForScripts()
        .Field("SkillPath", &SkillPath)
        .Function("ReWriteAll", &ReWriteAll)
        .Function("GetSkills", &GetSkills)
        .Function("GetData", &GetData)
        .Function("GetNewSkillId", &GetNewSkillId)
        .Function("ClearCache", &ClearCache)
        .FieldOnDemand("SkillDataDic", &SkillDataDic)
        .FieldOnDemand("SkillId2NameSearchDic", &SkillId2NameSearchDic)
        .FieldOnDemand("SkillNames", &SkillNames)
        .FieldOnDemand("NewEditorSkillDic", &NewEditorSkillDic);
}

// The import has to come first, as it supplies the index to be written. When the index is empty
// nothing is written, so an existing index file is not replaced by an empty one.
void MyStaticSkill::ReWriteAll()
{
    table.Import();
    if (!table.index.empty())
        table.WriteIndexFile();
}

} // namespace vandrel
