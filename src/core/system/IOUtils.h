// File and folder operations for the client and the scripts.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class IOUtils : public RefCounted {
public:
    static void Describe(TypeBuilder<IOUtils>& type);

    // These throw when the file system fails.
    static void DeleteFile(const std::string& path);
    static void DeleteDirectory(const std::string& path, bool recursive);
    static void CreateDirectory(const std::string& path);

    // Up to and including the last "/".
    static std::string GetDirectoryName(const std::string& path);

    // These log a failure and stop where it happened.
    static void ClearFolder(const std::string& path);
    static void CopyFolder(const std::string& sPath, const std::string& dPath,
                           const std::optional<std::vector<std::string>>& excludeFileType = {});
    static void WirteFile(const std::string& filePath, std::string_view msgs);
    static void CopyFile(const std::string& sourceFilePath, const std::string& destinationFilePath, bool overwrite);
};

} // namespace vandrel
