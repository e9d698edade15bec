// Where the client's files lie, and the fixed names of files and keys.
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class CommonPath {
public:
    static void Describe(TypeBuilder<CommonPath>& type);

    // The packaged content, as a "jar:file:" address.
    static std::string StreamAssetsPath();

    // The persistent-data folder.
    static std::string DataPath();

    // The content server's folder, ending in "/". Fixed by the first call, so wait for the init reply.
    static std::string ServerPath();

    static std::string GetConfigUrl();
    static std::string GetLoadingBgUrl();
    static std::string ConvertToWWWBuildInPath(const std::string& path);
    static std::string ConvertToWWWPersistentPath(const std::string& path);

    static inline std::string ConfigPathName = "config/config.json";
    static inline std::string VersionPathName = "F3_Lpn.version";
    static inline const std::string ResDirName = "res";
    static inline const std::string VersionFileName = "VERSION";
    static inline const std::string ExtName = ".assetbundle";
    static inline const std::string KeyName = "TimeConfig";
    static inline const std::string FileListName = "FileNameConfig";
    static inline const std::string AbFileListName = "ABAssetConfig";

    // Members of the init reply
    static inline const std::string cdnKey = "cdn";
    static inline const std::string showlogKey = "ShowLog";
    static inline const std::string showfpsKey = "ShowFPS";
    static inline const std::string showgmKey = "ShowGM";
    static inline const std::string loglevelKey = "LogLevel";
    static inline const std::string shenheverKey = "ShenheVersion";
    static inline const std::string shenhecdnKey = "ShenheCDN";
    static inline const std::string shenheMiniGameKey = "ShenheMiniGame";
    static inline const std::string testChannelKey = "TestChannel";
    static inline const std::string testcdnKey = "TestCDN";
    static inline const std::string multiChannelCDNKey = "MultiChannelCDN";
    static inline const std::string multiChannelSign = "MultiChannelSign";
    static inline const std::string GCType = "GCType";
};

} // namespace vandrel
