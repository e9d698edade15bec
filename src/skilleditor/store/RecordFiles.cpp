/*
 * Saves and reads JSON records as single files of a folder that must already exist.
 * ReadRecordFiles gathers the paths first and passes them one by one to ReadRecordFile, which ties
 * a failure to its path.
 */
#include "skilleditor/store/RecordFiles.h"

#include <set>

namespace vandrel {

namespace {

void RequireFolder(const std::string& folder)
{
    if (!IsFolder(folder))
        throw Error("there is no folder {}", fs::absolute(folder.empty() ? "." : folder).string());
}

} // namespace

std::string RecordPath(const std::string& folder, int id)
{
    return fmt::format("{0}/{1}.json", folder, id);
}

std::string SaveRecord(const std::string& folder, int id, std::string_view json)
{
    RequireFolder(folder);
    WriteFile(RecordPath(folder, id), json);
    return RecordPath(folder, id);
}

void ReadRecordFiles(const std::string& folder, std::string_view extension,
                     const std::function<void(const std::string&, const std::string&)>& read)
{
    RequireFolder(folder);
    // Directory iteration has no fixed order, so the set sorts the paths as text: 10.json comes
    // before 9.json. An empty extension matches every name, hence the separate test for .tmp.
    std::set<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (const std::string path = entry.path();
            entry.is_regular_file() && path.ends_with(extension) && !path.ends_with(".tmp"))
            paths.insert(path);
    for (const std::string& path : paths)
        ReadRecordFile(path, read);
}

void ReadRecordFile(const std::string& path, const std::function<void(const std::string&, const std::string&)>& read)
{
    try {
        read(path, ReadFile(path));
    } catch (const std::exception& fault) {
        Log::Error("{0} 错误", path);
        // Thrown on with the path, so the first bad file ends the whole run.
        throw Error("{}: {}", path, fault.what());
    }
}

} // namespace vandrel
