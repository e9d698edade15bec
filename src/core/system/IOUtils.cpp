#include "core/system/IOUtils.h"

#include "engine/base/Files.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// The entries of a folder as they are now, whatever is done to it afterwards.
std::vector<fs::path> List(const fs::path& folder, bool (*isWanted)(const fs::path&))
{
    std::vector<fs::path> entries;
    for (const fs::path& entry : fs::directory_iterator(folder))
        if (isWanted(entry))
            entries.push_back(entry);
    return entries;
}

bool IsWithin(const fs::path& inner, const fs::path& outer)
{
    const fs::path way = fs::weakly_canonical(fs::absolute(inner)).lexically_relative(fs::canonical(outer));
    return !way.empty() && *way.begin() != "..";
}

void CopyTree(const fs::path& from, const fs::path& to, const std::vector<std::string>& excluded)
{
    if (IsWithin(to, from))
        throw Error("cannot copy {} into itself", from.string());
    fs::create_directories(to);
    for (const fs::path& file : List(from, IsFile))
        if (std::ranges::count(excluded, file.extension().string()) == 0)
            fs::copy_file(file, to / file.filename(), fs::copy_options::overwrite_existing);
    for (const fs::path& folder : List(from, IsFolder))
        CopyTree(folder, to / folder.filename(), excluded);
}

} // namespace

void IOUtils::Describe(TypeBuilder<IOUtils>& type)
{
    type.ForScripts()
        .New<>()
        .Function("DeleteFile", &DeleteFile)
        .Function("DeleteDirectory", &DeleteDirectory)
        .Function("CreateDirectory", &CreateDirectory)
        .Function("GetDirectoryName", &GetDirectoryName)
        .Function("ClearFolder", &ClearFolder)
        .Function("CopyFolder", &CopyFolder)
        .Function("WirteFile", &WirteFile)
        .Function("CopyFile", &CopyFile);
}

void IOUtils::DeleteFile(const std::string& path)
{
    if (IsFile(path))
        fs::remove(path);
}

void IOUtils::DeleteDirectory(const std::string& path, bool recursive)
{
    if (!IsFolder(path))
        return;
    if (recursive)
        fs::remove_all(path);
    else
        fs::remove(path);
}

void IOUtils::CreateDirectory(const std::string& path)
{
    fs::create_directories(path);
}

std::string IOUtils::GetDirectoryName(const std::string& path)
{
    return path.substr(0, path.rfind('/') + 1);
}

void IOUtils::ClearFolder(const std::string& path)
{
    if (!IsFolder(path))
        return;
    try {
        for (const fs::path& folder : List(path, IsFolder))
            fs::remove_all(folder);
        for (const fs::path& file : List(path, [](const fs::path& entry) { return !IsFolder(entry); }))
            fs::remove(file);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void IOUtils::CopyFolder(const std::string& sPath, const std::string& dPath,
                         const std::optional<std::vector<std::string>>& excludeFileType)
{
    if (IsFolder(sPath))
        Guarded([&] { CopyTree(sPath, dPath, excludeFileType.value_or(std::vector<std::string>())); });
}

void IOUtils::WirteFile(const std::string& filePath, std::string_view msgs)
{
    try {
        if (!IsFolder(fs::absolute(filePath).parent_path()))
            throw Error("cannot write {}: its folder does not exist", filePath);
        WriteFile(filePath, msgs);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void IOUtils::CopyFile(const std::string& sourceFilePath, const std::string& destinationFilePath, bool overwrite)
{
    if (!IsFile(sourceFilePath))
        return Log::Warning("源文件不存在: {}", sourceFilePath);
    Guarded([&] {
        fs::create_directories(fs::absolute(destinationFilePath).parent_path());
        fs::copy_file(sourceFilePath, destinationFilePath,
                      overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    });
}

} // namespace vandrel
