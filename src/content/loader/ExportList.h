// A development aid: gathers the names of the assets that a run loads, to decide what the application ships with.
#pragma once

#include "engine/base/Files.h"

#include <vector>

namespace vandrel {

class ExportList {
public:
    // Both do nothing unless `isCheckRes` is set.
    static void Reload();
    static void Check(const std::string& assetName);

    static fs::path FilePath();

    static inline bool isCheckRes = false;

private:
    static bool Add(std::string_view name);
    static void Save();

    static inline std::vector<std::string> exportList;
};

} // namespace vandrel
