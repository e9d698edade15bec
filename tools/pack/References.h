// Finds what a content file needs of other assets.
#pragma once

#include "engine/base/Files.h"

#include <set>

namespace vandrel::pack {

// The asset paths behind the texts "@Assets/..." in a JSON file. Files of any other form have none.
std::set<std::string> ReferencesIn(const fs::path& file);

} // namespace vandrel::pack
