// Turns a content folder into what the application ships and what a content server serves.
#pragma once

#include "engine/base/Files.h"

#include <functional>

namespace vandrel::pack {

struct PackOptions {
    fs::path content;
    fs::path description; // empty for pack.json in the content folder
    fs::path settings;
    fs::path app;
    fs::path cdn;
    std::string version; // empty for the description's
    std::function<void(const std::string& line)> report = [](const std::string&) {};
};

// The same input gives the same bytes. Throws with the name of the file at fault.
void Pack(const PackOptions& options);

} // namespace vandrel::pack
