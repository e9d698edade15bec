#include "core/settings/GameSetting.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void GameSetting::Describe(TypeBuilder<GameSetting>& type)
{
    type.ForScripts()
        .Enum<LoadLuaEnum>({{"Files", LoadLuaEnum::Files}, {"AB", LoadLuaEnum::AB}})
        .Enum<LoadResEnum>({{"Raw", LoadResEnum::Raw}, {"AB", LoadResEnum::AB}})
        .Function("GetInitData", &GetInitData)
        .Function("GetUrlData", &GetUrlData)
        .Function("SetKeepScreenOn", &SetKeepScreenOn);

    type.Field("FinalVersion", &FinalVersion)
        .Field("PakVersion", &PakVersion)
        .Field("CoreVersion", &CoreVersion)
        .Field("Version", &Version)
        .Field("LuaCoreVersion", &LuaCoreVersion)
        .Field("LuaLauncherVersion", &LuaLauncherVersion)
        .Field("LuaConfigVersion", &LuaConfigVersion)
        .Field("LuaModuleVersion", &LuaModuleVersion)
        .Field("LuaConfigRoroVersion", &LuaConfigRoroVersion)
        .Field("LuaConfigRussianVersion", &LuaConfigRussianVersion)
        .Field("LuaConfigVietnameseVersion", &LuaConfigVietnameseVersion);
    type.Field("GameName", &GameName)
        .Field("Channel", &Channel)
        .Field("OS", &OS)
        .Field("DevelopEnv", &DevelopEnv)
        .Field("LocalEnv", &LocalEnv)
        .Field("Language", &Language)
        .Field("LanguageSign", &LanguageSign);
    type.Field("GameSettingData", &GameSettingData).Field("RequestedInitData", &RequestedInitData);
    type.Field("UseInit", &UseInit)
        .Field("InitDomain", &InitDomain)
        .Field("InitIP", &InitIP)
        .Field("UseApiAes", &UseApiAes)
        .Field("ApiAesKey", &ApiAesKey)
        .Field("ApiTicket", &ApiTicket)
        .Field("sSign", &sSign)
        .Field("TimeoutTime", &TimeoutTime);
    type.Field("CaskelResPackageName", &CaskelResPackageName)
        .Field("CDNUrl", &CDNUrl)
        .Field("LuaType", &LuaType)
        .Field("ResType", &ResType)
        .Field("UpdateRes", &UpdateRes)
        .Field("packageLv", &packageLv)
        .Field("packageDownLv", &packageDownLv)
        .Field("GCType", &GCType);
    type.Field("UseSDK", &UseSDK)
        .Field("IsSkillEditor", &IsSkillEditor)
        .Field("isBlockFlashScreen", &isBlockFlashScreen)
        .Field("ShowLog", &ShowLog)
        .Field("LogLevel", &LogLevel)
        .Field("ShowFPS", &ShowFPS)
        .Field("ShowGM", &ShowGM);
    type.Field("AbFixed", &AbFixed)
        .Field("IsPreOpenServer", &IsPreOpenServer)
        .Field("IsAudit", &IsAudit)
        .Field("IsAuditTimeOut", &IsAuditTimeOut)
        .Field("Time", &Time)
        .Field("PackTime", &PackTime)
        .Field("AuditDay", &AuditDay)
        .Field("InitAuditDomain", &InitAuditDomain)
        .Field("MiniGame", &MiniGame)
        .Field("ShowLoadingSlider", &ShowLoadingSlider)
        .Field("ShowRemoveAndUser", &ShowRemoveAndUser);
    type.Field("IsSupportWebInput", &IsSupportWebInput)
        .Field("UrlParameters", &UrlParameters)
        .Field("WX_Build_Version", &WX_Build_Version)
        .Field("WX_IsAudit", &WX_IsAudit)
        .Field("WX_IsTempTest", &WX_IsTempTest)
        .Field("WX_AuditMiniGame", &WX_AuditMiniGame)
        .Field("WX_Multi_Channel", &WX_Multi_Channel);
    type.Field("WebPlatform", &WebPlatform)
        .Field("HideLogoImg", &HideLogoImg)
        .Field("ShowLogViewer", &ShowLogViewer)
        .Field("PHPLossURL", &PHPLossURL)
        .Field("IsZip", &IsZip)
        .Field("NativeFixed", &NativeFixed)
        .Field("IsDelayAudit", &IsDelayAudit)
        .Field("InitDomainMessKey", &InitDomainMessKey)
        .Field("SaveData", &SaveData)
        .Field("StartArgsData", &StartArgsData)
        .Field("IsPcGame", &IsPcGame)
        .Field("PcChannel", &PcChannel)
        .Field("WX_Build_Channel", &WX_Build_Channel)
        .Field("WXModelLevel", &WXModelLevel);
}

std::optional<std::string> GameSetting::GetInitData(const std::string& key)
{
    return RequestedInitData ? RequestedInitData->GetText(key) : std::nullopt;
}

std::optional<std::string> GameSetting::GetUrlData(const std::string& key)
{
    const auto found = UrlParameters.find(key);
    return found == UrlParameters.end() ? std::nullopt : std::optional(found->second);
}

} // namespace vandrel
