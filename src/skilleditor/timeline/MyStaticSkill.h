// The table of skill records, which it reads as timelines.
#pragma once

#include "skilleditor/store/RecordTable.h"
#include "skilleditor/timeline/AESkillData.h"

namespace vandrel {

// A static front for one shared table: each call passes straight through, so all callers see the
// same records and the same cache.
class MyStaticSkill {
public:
    using Table = RecordTable<AESkillData>;

    static void Describe(TypeBuilder<MyStaticSkill>& type);

    static void ReWriteAll();
    static std::vector<Ref<AESkillData>> GetSkills() { return table.CachedRecords(); }
    static Ref<AESkillData> GetData(int id) { return table.GetData(id); }
    // New skills take their ids from below 0, apart from the positive ones.
    static int GetNewSkillId() { return table.FreeIdBelow(0); }
    static void ClearCache() { table.ClearCache(); }

    // This and the next three hand out references, so a caller's change reaches the table itself.
    static Table::Records& SkillDataDic() { return table.IndexedCache(); }
    static NameIndex& SkillId2NameSearchDic() { return table.Index(); }
    static std::vector<std::string>& SkillNames() { return table.Names(); }
    static Table::Records& NewEditorSkillDic() { return table.EditorRecords(); }

    static inline std::string SkillPath = "SkillEditorAsset/SKill";

private:
    // Must stay below SkillPath, which has to be initialized before the table's constructor
    // receives it.
    static inline Table table{SkillPath, &AESkillData::name_preview};
};

} // namespace vandrel
