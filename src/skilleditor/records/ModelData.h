// One character model.
#pragma once

#include "engine/reflect/Object.h"
#include "skilleditor/records/SheetRow.h"
#include "skilleditor/undo/IFallback.h"

namespace vandrel {

struct ModelData : RefCounted, IFallback {
    static void Describe(TypeBuilder<ModelData>& type);

    void SaveModel() const;
    Cells GetSave2ExcelStruct() const;

    // Models carry no hit times: every skill hits as its action starts.
    int GetSkillHitTime(const std::string& /*skill*/) const { return 0; }
    void CoverCommonHitTime(const std::string& /*content*/) {}
    std::string GetCommonHitTimeString() const { return ""; }

    static ColumnMap FieldDic;

    int id = 0;
    std::string name;
    std::string model; // the asset's name
    std::map<std::string, int> common_hit_time;
};

} // namespace vandrel
