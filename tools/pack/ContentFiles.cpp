/*
 * Lists content folders under the names their files are packed by, reads files as packed bytes and
 * writes results only where they differ. ContentBelow renames what FilesBelow finds, and
 * ReadContent later turns the renamed drawings into pictures.
 */
#include "tools/pack/ContentFiles.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "tools/svg/Rasterise.h"

namespace vandrel::pack {

std::set<std::string> FilesBelow(const fs::path& folder)
{
    std::set<std::string> names;
    if (!IsFolder(folder))
        return names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // The added "/" lets one test catch hidden names at the top, such as ".cache", as well as
        // deeper ones like "a/.cache/b".
        if (entry.is_regular_file() && !Contains("/" + name, "/."))
            names.insert(name);
    }
    return names;
}

std::map<std::string, fs::path> ContentBelow(const fs::path& folder)
{
    std::map<std::string, fs::path> files;
    for (const std::string& name : FilesBelow(folder)) {
        // With "x.svg" and "x.png" side by side, the second fails to go in and place still points
        // at the first, so the error can name both.
        const auto [place, isNew] = files.try_emplace(svg::PictureNameOf(name), folder / name);
        if (!isNew)
            throw Error("{} and {} would both be packed as {}", place->second.string(), (folder / name).string(),
                        place->first);
    }
    return files;
}

std::string ReadContent(const fs::path& file)
{
    return svg::IsVectorArt(file) ? svg::Rasterise(file) : ReadFile(file);
}

void Publish(const fs::path& file, std::string_view bytes)
{
    if (!IsFile(file) || ReadFile(file) != bytes)
        WriteFile(file, bytes);
}

} // namespace vandrel::pack
