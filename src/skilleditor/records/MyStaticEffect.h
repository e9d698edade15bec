// The table of effect records.
#pragma once

#include "skilleditor/records/EffectData.h"
#include "skilleditor/store/RecordTable.h"

namespace vandrel {

class MyStaticEffect {
public:
    using Table = RecordTable<EffectData>;

    static void Describe(TypeBuilder<MyStaticEffect>& type);

    static void ReWriteAll();
    static std::vector<Ref<EffectData>> GetEffects() { return table.CachedRecords(); }
    static Ref<EffectData> GetData(int id) { return table.GetData(id); }
    static void ClearCache() { table.ClearCache(); }

    // A new effect id, whatever the name says.
    static int GetNewSkillId();
    static int GetNewSkillId(int startId) { return table.FreeIdBelow(startId); }

    static Table::Records& EffectDataDic() { return table.IndexedCache(); }
    static NameIndex& EffectId2NameSearchDic() { return table.Index(); }
    static std::vector<std::string>& EffectNames() { return table.Names(); }
    static Table::Records& NewEditorEffectDic() { return table.EditorRecords(); }

    static inline std::string EffectPath = "SkillEditorAsset/Effect";

    // The ids of the effects made in the editor but not yet saved, which a new id avoids. The editor's state, which
    // lies above the tables, fills it in.
    static inline std::function<std::vector<int>()> unsavedEffectIds;

private:
    static inline Table table{EffectPath, &EffectData::effects_name, ""};
};

} // namespace vandrel
