// The table of skill-client records. It has no index, and imports from its own folder.
#pragma once

#include "skilleditor/records/SkillDataExpression.h"
#include "skilleditor/store/RecordTable.h"

namespace vandrel {

// Gives static access to one shared table of skill-client records. GetData and ReWriteAll both
// fill its cache, while records made in the editor stay in a separate map.
class MyStaticSkillClient {
public:
    using Table = RecordTable<SkillDataExpression>;

    static void Describe(TypeBuilder<MyStaticSkillClient>& type);

    static void ReWriteAll();
    static std::vector<Ref<SkillDataExpression>> GetSkillClients() { return table.CachedRecords(); }
    static Ref<SkillDataExpression> GetData(int id);
    static int GetNewSkillClientId() { return table.FreeIdBelow(0); }
    static void ClearCache() { table.ClearCache(); }

    // Hands out the cache as it stands, without loading anything: a record shows up once GetData
    // or ReWriteAll has read it.
    static Table::Records& SkillClientDataDic() { return table.cache; }
    static Table::Records& NewEditorSkillClientDic() { return table.EditorRecords(); }

    static inline std::string SkillClientPath = "SkillEditorAsset/SKillClient";

private:
    static inline Table table{SkillClientPath, nullptr};
};

} // namespace vandrel
