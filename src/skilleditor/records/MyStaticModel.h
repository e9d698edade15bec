// The table of model records. It alone can be searched by name, and reads its index file back.
#pragma once

#include "skilleditor/records/ModelData.h"
#include "skilleditor/store/RecordTable.h"

namespace vandrel {

// Gives static access to one shared table of model records, by id, by name or as a whole. The
// nested table extends the generic one with a map from name to id, and its overrides keep that map
// in step when the index is built, a record is imported or the cache is cleared.
class MyStaticModel {
public:
    using IdsByName = OrderedMap<std::string, int>;

    class Table : public RecordTable<ModelData> {
    public:
        // Reads ModelPath, so that string must be constructed before the table is.
        Table() : RecordTable(ModelPath, &ModelData::name) {}

        void ClearCache() override;

        // Holds one id per name, so of several models with the same name only one can be found
        // here.
        IdsByName idsByName;

    private:
        void BuildIndex() override;
        void AddImported(const Ref<ModelData>& record) override;
    };

    static void Describe(TypeBuilder<MyStaticModel>& type);

    static void ReWriteAll();
    static std::vector<Ref<ModelData>> GetModels() { return table.CachedRecords(); }
    static Ref<ModelData> GetData(int id) { return table.GetData(id); }
    static void ClearCache() { table.ClearCache(); }

    static Table::Records& ModelDataDic() { return table.IndexedCache(); }
    static NameIndex& ModelId2NameSearchDic() { return table.Index(); }
    static IdsByName& ModelName2IdSearchDic();
    static std::vector<std::string>& ModelNames() { return table.Names(); }
    static Table::Records& NewEditorModelDic() { return table.EditorRecords(); }

    static inline std::string ModelPath = "SkillEditorAsset/Model";

private:
    static Table table;
};

} // namespace vandrel
