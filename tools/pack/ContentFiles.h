// Listing what lies in a content folder, and writing what is made of it.
#pragma once

#include "engine/base/Files.h"

#include <map>
#include <set>

namespace vandrel::pack {

// The files below a folder, as "/"-separated names. Hidden ones are left out; a missing folder has none.
std::set<std::string> FilesBelow(const fs::path& folder);

// The files below a folder of content, by the names that they are packed under, with the files they come from: the
// drawing "x.svg" is packed as the picture "x.png". Throws when two files would be packed under one name.
std::map<std::string, fs::path> ContentBelow(const fs::path& folder);

// A content file's bytes as they are packed.
std::string ReadContent(const fs::path& file);

// Leaves a file alone that already holds these bytes, so that mirroring tools and builds see no change.
void Publish(const fs::path& file, std::string_view bytes);

} // namespace vandrel::pack
