#include "core/settings/CommonPath.h"

#include "core/settings/GameSetting.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

const char* PlatformFolder()
{
    switch (Application::Info().platform) {
    case Platform::Android: return "Android";
    case Platform::IPhonePlayer: return "iOS";
    case Platform::WindowsPlayer:
    case Platform::WindowsEditor: return "PC";
    default: return "";
    }
}

// The first of the files that exists, or else the packaged one.
std::string FindUrl(std::initializer_list<std::string> overrides, const std::string& packagedName)
{
    Log::Info("stremaingAssets======>{}", CommonPath::StreamAssetsPath());
    for (const std::string& file : overrides)
        if (IsFile(file))
            return "file:///" + file;
    return CommonPath::StreamAssetsPath() + "/" + packagedName;
}

} // namespace

void CommonPath::Describe(TypeBuilder<CommonPath>& type)
{
    type.ForScripts()
        .StaticProperty("StreamAssetsPath", &StreamAssetsPath)
        .StaticProperty("DataPath", &DataPath)
        .StaticProperty("ServerPath", &ServerPath)
        .Function("GetConfigUrl", &GetConfigUrl)
        .Function("GetLoadingBgUrl", &GetLoadingBgUrl)
        .Function("ConvertToWWWBuildInPath", &ConvertToWWWBuildInPath)
        .Function("ConvertToWWWPersistentPath", &ConvertToWWWPersistentPath)
        .Field("ConfigPathName", &ConfigPathName)
        .Field("VersionPathName", &VersionPathName)
        .Field("ResDirName", &ResDirName)
        .Field("VersionFileName", &VersionFileName)
        .Field("ExtName", &ExtName)
        .Field("KeyName", &KeyName)
        .Field("FileListName", &FileListName)
        .Field("AbFileListName", &AbFileListName)
        .Field("cdnKey", &cdnKey)
        .Field("showlogKey", &showlogKey)
        .Field("showfpsKey", &showfpsKey)
        .Field("showgmKey", &showgmKey)
        .Field("loglevelKey", &loglevelKey)
        .Field("shenheverKey", &shenheverKey)
        .Field("shenhecdnKey", &shenhecdnKey)
        .Field("shenheMiniGameKey", &shenheMiniGameKey)
        .Field("testChannelKey", &testChannelKey)
        .Field("testcdnKey", &testcdnKey)
        .Field("multiChannelCDNKey", &multiChannelCDNKey)
        .Field("multiChannelSign", &multiChannelSign)
        .Field("GCType", &GCType);
}

std::string CommonPath::StreamAssetsPath()
{
    return Application::PackagedContentPath();
}

std::string CommonPath::DataPath()
{
    return Application::PersistentDataPath();
}

std::string CommonPath::ServerPath()
{
    static const std::string m_serverPath = fmt::format("{}/{}/", GameSetting::CDNUrl, PlatformFolder());
    return m_serverPath;
}

std::string CommonPath::GetConfigUrl()
{
    const bool isTestBuild = Contains(Application::Info().productName, "测试版");
    const char* const onCard = isTestBuild ? "/sdcard/TQV/config_debug.json" : "/sdcard/TQV/config.json";
    return FindUrl({onCard, DataPath() + "/" + ConfigPathName}, ConfigPathName);
}

std::string CommonPath::GetLoadingBgUrl()
{
    const std::string name = "loading/bg_loading_uhd.jpg";
    return FindUrl({DataPath() + "/" + name}, name);
}

std::string CommonPath::ConvertToWWWBuildInPath(const std::string& path)
{
    constexpr const char* kPrefix = "jar:file://";
    const std::string url = path.starts_with(kPrefix) ? path : kPrefix + path;
    return ReplaceAll(ReplaceAll(ReplaceAll(url, "+", "%2B"), "#", "%23"), "?", "%3F");
}

std::string CommonPath::ConvertToWWWPersistentPath(const std::string& path)
{
    return "file://" + path;
}

} // namespace vandrel
