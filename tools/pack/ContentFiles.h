// Listing what lies in a content folder, and writing what is made of it.
#pragma once

#include "engine/base/Files.h"

#include <set>

namespace vandrel::pack {

// The files below a folder, as "/"-separated names. Hidden ones are left out; a missing folder has none.
std::set<std::string> FilesBelow(const fs::path& folder);

// Leaves a file alone that already holds these bytes, so that mirroring tools and builds see no change.
void Publish(const fs::path& file, std::string_view bytes);

} // namespace vandrel::pack
