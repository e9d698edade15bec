/*
 * Adds a search from name to id on top of the base table's index. Building the index fills both
 * directions, from the records already indexed and then from the index file, or from a full import
 * when there is no such file. Clearing the cache has to empty both.
 */
#include "skilleditor/records/MyStaticModel.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

MyStaticModel::Table MyStaticModel::table;

void MyStaticModel::Describe(TypeBuilder<MyStaticModel>& type)
{
    type.ForScripts()
        .Field("ModelPath", &ModelPath)
        .Function("ReWriteAll", &ReWriteAll)
        .Function("GetModels", &GetModels)
        .Function("GetData", &GetData)
        .Function("ClearCache", &ClearCache)
        .FieldOnDemand("ModelDataDic", &ModelDataDic)
        .FieldOnDemand("ModelId2NameSearchDic", &ModelId2NameSearchDic)
        .FieldOnDemand("ModelName2IdSearchDic", &ModelName2IdSearchDic)
        .FieldOnDemand("ModelNames", &ModelNames)
        .FieldOnDemand("NewEditorModelDic", &NewEditorModelDic);
}

void MyStaticModel::ReWriteAll()
{
    table.Import();
    table.WriteIndexFile();
}

MyStaticModel::IdsByName& MyStaticModel::ModelName2IdSearchDic()
{
    // Called for its side effect: building the index is what fills idsByName.
    table.Index();
    return table.idsByName;
}

void MyStaticModel::Table::ClearCache()
{
    RecordTable::ClearCache();
    // The names derive from the index, so they are dropped with it; otherwise a search could still
    // find old ones.
    idsByName = {};
    names.reset();
}

void MyStaticModel::Table::BuildIndex()
{
    RecordTable::BuildIndex();
    for (const auto& [id, modelName] : index)
        if (!modelName.empty())
            idsByName.emplace(modelName, id);

    // Without an index file, the import supplies the entries and writes the file, so nothing is
    // left to read back.
    if (!IsFile(IndexFile()))
        return ReWriteAll();
    // A byte order mark would otherwise stick to the first key. The text "1001:fire" gives 1001 to
    // fire in index and fire to 1001 in idsByName.
    FormatUtil::CoverStringToDictionary(WithoutByteOrderMark(ReadFile(IndexFile())),
                                        [&](const std::string& key, const std::string& modelName) {
                                            if (const std::optional<int> id = ParseNumber<int>(key)) {
                                                index.emplace(*id, modelName);
                                                idsByName.emplace(modelName, *id);
                                            }
                                        });
}

void MyStaticModel::Table::AddImported(const Ref<ModelData>& record)
{
    RecordTable::AddImported(record);
    // Tested before the assignment below, which would make it true every time. The later record
    // wins: if ids 5 and 9 share a name, the name leads to 9.
    if (idsByName.contains(record->name))
        Log::Error("{0} 重复", record->name);
    idsByName[record->name] = record->id;
}

} // namespace vandrel
