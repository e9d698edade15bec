/*
 * Registers the model record for files and scripts, saves one record as JSON under the model
 * folder, and flattens it into a spreadsheet row. Saving and exporting are separate paths, and the
 * row carries only the id and the name.
 */
#include "skilleditor/records/ModelData.h"

#include "engine/reflect/TypeBuilder.h"
#include "skilleditor/records/MyStaticModel.h"
#include "skilleditor/store/RecordFiles.h"

namespace vandrel {

ColumnMap ModelData::FieldDic = {{"id", 1}, {"name", 2}};

void ModelData::Describe(TypeBuilder<ModelData>& type)
{
    type.ForBoth().Field("id", &ModelData::id).Field("name", &ModelData::name).Field("model", &ModelData::model);
    type.ForScripts()
        .New<>()
        .Field("common_hit_time", &ModelData::common_hit_time)
        .Field("FieldDic", &FieldDic)
        .Method("SaveModel", &ModelData::SaveModel)
        .Method("CoverCommonHitTime", &ModelData::CoverCommonHitTime);
}

void ModelData::SaveModel() const
{
    Log::Info("资源保存成功:{0}", SaveRecord(MyStaticModel::ModelPath, id, ToJsonText(this)));
}

Cells ModelData::GetSave2ExcelStruct() const
{
    // Put throws for a key that FieldDic lacks, so a new cell here needs its column added there
    // first.
    SheetRow row(FieldDic);
    row.Put("id", id);
    row.Put("name", name);
    return row.cells;
}

} // namespace vandrel
