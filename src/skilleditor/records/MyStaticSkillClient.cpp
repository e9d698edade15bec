/*
 * Looks skill-client records up in memory first and on disk last, remembering what it reads. A
 * full read fills the same cache, without writing an index file.
 */
#include "skilleditor/records/MyStaticSkillClient.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void MyStaticSkillClient::Describe(TypeBuilder<MyStaticSkillClient>& type)
{
    type.ForScripts()
        .Field("SkillClientPath", &SkillClientPath)
        .Function("ReWriteAll", &ReWriteAll)
        .Function("GetSkillClients", &GetSkillClients)
        .Function("GetData", &GetData)
        .Function("GetNewSkillClientId", &GetNewSkillClientId)
        .Function("ClearCache", &ClearCache)
        .FieldOnDemand("SkillClientDataDic", &SkillClientDataDic)
        .FieldOnDemand("NewEditorSkillClientDic", &NewEditorSkillClientDic);
}

void MyStaticSkillClient::ReWriteAll()
{
    // Records already cached under the same id are replaced, so references taken earlier still
    // point to the old objects.
    Table::ReadAll(SkillClientPath, "",
                   [](const Ref<SkillDataExpression>& record) { table.cache[record->id] = record; });
}

Ref<SkillDataExpression> MyStaticSkillClient::GetData(int id)
{
    if (table.cache.contains(id))
        return table.cache[id];
    // Editor records are returned from their own map and are not copied into the cache.
    if (table.EditorRecords().contains(id))
        return table.EditorRecords()[id];
    // Ids of zero or below are not looked up on disk. A failed read is not cached, so the next
    // call tries again.
    const Ref<SkillDataExpression> saved = id > 0 ? table.ReadSaved(id) : nullptr;
    if (saved)
        table.cache[id] = saved;
    return saved;
}

} // namespace vandrel
