#include "tools/pack/ContentFiles.h"

#include "engine/base/Strings.h"

namespace vandrel::pack {

std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> names;
    if (!IsFolder(folder))
        return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_regular_file() && !Contains("/" + name, "/."))
            names.insert(name);
    }
    return names;
}

void Publish(const fs::path& file, std::string_view bytes)
{
    if (!IsFile(file) || ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

} // namespace vandrel::pack
