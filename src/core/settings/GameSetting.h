// The one settings record of the process, shared by the client and the scripts. For the main thread.
#pragma once

#include "core/json/JsonDocument.h"
#include "core/settings/BuildSettings.h"
#include "core/system/LocalTime.h"

#include <map>

namespace vandrel {

class GameSetting {
public:
    enum class LoadLuaEnum { Files = 1, AB = 2 };
    enum class LoadResEnum { Raw = 1, AB = 2 };

    static void Describe(TypeBuilder<GameSetting>& type);

    // A member of the init reply as text. A switch is on when it reads "1".
    static std::optional<std::string> GetInitData(const std::string& key);
    static std::optional<std::string> GetUrlData(const std::string& key);
    static std::string AppendContentKeyExt(const std::string& baseKey) { return baseKey + ContentKeyExt; }

    // The boot keeps the screen awake on this platform.
    static void SetKeepScreenOn(bool) {}

    // Versions. Those of the script bundles come from the manifest and are part of the bundles' names.
    static inline std::string FinalVersion = "1";
    static inline std::string PakVersion = "1";
    static inline std::string CoreVersion = "0";
    static inline std::string Version = "1.0.1.0";
    static inline std::string LuaCoreVersion;
    static inline std::string LuaLauncherVersion;
    static inline std::string LuaConfigVersion;
    static inline std::string LuaModuleVersion;
    static inline std::string LuaConfigRoroVersion;
    static inline std::string LuaConfigRussianVersion;
    static inline std::string LuaConfigVietnameseVersion;
    static inline std::string LuaConfigEnglishVersion;

    // Who we are
    static inline std::string GameName = "Vandrel";
    static inline std::string Channel = "mirbo";
    static inline std::string OS = "Android";
    static inline std::string DevelopEnv = "dev";
    static inline std::string LocalEnv = "dev";
    static inline std::string Language = "cn";
    static inline std::string LanguageSign;

    // The configuration file and the init reply's "data"
    static inline Ref<JsonDocument> GameSettingData;
    static inline Ref<JsonDocument> RequestedInitData;

    // The back-end
    static inline bool UseInit = true;
    static inline std::string InitDomain;
    static inline std::string InitIP; // the fallback address
    static inline bool UseApiAes = false;
    static inline std::string ApiAesKey;
    static inline std::string ApiTicket = BuildSettings::Get("ApiTicket");
    static inline std::string sSign;
    static inline float TimeoutTime = 8; // seconds for one attempt of a request

    // Content
    static inline std::string CaskelResPackageName = "F3_Lpn";
    static inline std::string CDNUrl = BuildSettings::Get("CDNUrl");
    static inline std::string ContentKeyExt;
    static inline LoadLuaEnum LuaType = LoadLuaEnum::Files;
    static inline LoadResEnum ResType = LoadResEnum::Raw;
    static inline bool UpdateRes = false;
    static inline int packageLv = 0;     // the content level that ships with the build
    static inline int packageDownLv = 0; // the level that the login download brings in
    static inline int GCType = 1;        // how the periodic unload is carried out

    // Start-up and diagnostics
    static inline bool UseSDK = false;
    static inline bool IsSkillEditor = false;
    static inline bool isBlockFlashScreen = false;
    static inline bool ShowLog = true;
    static inline int LogLevel = 3;
    static inline bool ShowFPS = true;
    static inline bool ShowGM = true;

    // Review builds
    static inline bool AbFixed = false; // the resource remap is in force
    static inline bool IsPreOpenServer = false;
    static inline bool IsAudit = false;
    static inline bool IsAuditTimeOut = false;
    static inline std::string Time = "19700101"; // the packaging date, "yyyyMMdd"
    static inline LocalTime PackTime = LocalTime::Now();
    static inline int AuditDay = 15; // the review period in days
    static inline std::string InitAuditDomain;
    static inline bool MiniGame = false;
    static inline bool ShowLoadingSlider = true;
    static inline bool ShowRemoveAndUser = true;

    // Web and mini-game platforms
    static inline bool IsSupportWebInput = false;
    static inline std::map<std::string, std::string> UrlParameters;
    static inline std::string WX_Build_Version;
    static inline bool WX_IsAudit = false;
    static inline bool WX_IsTempTest = false;
    static inline std::string WX_AuditMiniGame;
    static inline std::string WX_Multi_Channel;

    // Only the scripts give these a meaning.
    static inline std::string WebPlatform;
    static inline bool HideLogoImg = false;
    static inline bool ShowLogViewer = true;
    static inline std::string PHPLossURL;
    static inline bool IsZip = false;
    static inline bool NativeFixed = true;
    static inline bool IsDelayAudit = false;
    static inline std::string InitDomainMessKey = BuildSettings::Get("InitDomainMessKey");
    static inline bool SaveData = false;
    static inline std::string StartArgsData;
    static inline bool IsPcGame = false;
    static inline int PcChannel = 0;
    static inline std::string WX_Build_Channel;
    static inline double WXModelLevel = 0;
};

} // namespace vandrel
