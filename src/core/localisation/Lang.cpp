/*
 * Settles the UI language and answers lookups from one shared table keyed by Chinese text.
 * InitNativeLanguage picks the language and, unless it is the default one, fills the table from
 * resources; LoadLangPackage replaces it with one fetched from the server. Both ways end in
 * LoadFromBinary, which unpacks gzip and parses JSON. Lookups reach the table through LoadedTable,
 * which loads it on demand.
 */
#include "core/localisation/Lang.h"

#include "core/bases/RoutineUtils.h"
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/crypto/Gzip.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

// 64 << 20 is 67,108,864 bytes, handed to Gunzip as its limit.
constexpr size_t kTableSizeLimit = 64 << 20;
// On this channel the system's language is not taken up; see GetSaveLanguage.
constexpr const char* kDebugChannel = "r7mw_debug";

std::string SystemLanguageCode()
{
    // Names other than the two Chinese ones pass through unchanged, so "English" stays "English"
    // and counts only if AvailableLang lists it.
    const std::string name = SystemInfo::Language();
    if (name == "ChineseSimplified")
        return "CN";
    return name == "ChineseTraditional" ? "Roro" : name;
}

} // namespace

void Lang::Describe(TypeBuilder<Lang>& type)
{
    type.ForScripts()
        .Field("SaveLanguageKey", &SaveLanguageKey)
        .Field("CurrentLang", &CurrentLang)
        .Field("DefaultLang", &DefaultLang)
        .Field("NativeLangRootPath", &NativeLangRootPath)
        .Field("Multilingual", &Multilingual)
        .Field("IsLocalLanguage", &IsLocalLanguage)
        .Field("IsDefaultLanguage", &IsDefaultLanguage)
        .Field("AvailableLang", &AvailableLang)
        .Field("langDic", &langDic)
        .Function("Get", &Get)
        .Function("HasKey", &HasKey)
        .Function("InitNativeLanguage", &InitNativeLanguage)
        .Function("GetSaveLanguage", &GetSaveLanguage)
        .Function("SwitchLanguage", &SwitchLanguage)
        .Function(
            "LoadLangPackage",
            [](std::function<void()> finishCall) { RoutineUtils::StartRoutine(LoadLangPackage(finishCall)); }, nullptr)
        .Function("ClearAllCache", &ClearAllCache)
        .Function("LoadLanguageFromResource", &LoadLanguageFromResource)
        .Function("LoadFromBinary", &LoadFromBinary);
}

std::string Lang::Get(const std::string& chineseKey)
{
    // The keys are the Chinese texts themselves, so in the default language they are already the
    // answer and no table is loaded.
    if (chineseKey.empty() || IsDefaultLanguage)
        return chineseKey;
    const Table& table = LoadedTable();
    const auto found = table.find(chineseKey);
    return found == table.end() ? chineseKey : found->second;
}

bool Lang::HasKey(const std::string& chineseKey)
{
    return !chineseKey.empty() && LoadedTable().contains(chineseKey);
}

void Lang::InitNativeLanguage()
{
    const std::string& sign = GameSetting::LanguageSign;
    // An empty sign or "Multilingual" leaves the choice to GetSaveLanguage; a sign such as "Roro"
    // wins even over a stored choice.
    GameSetting::Language = CurrentLang = sign.empty() || sign == Multilingual ? GetSaveLanguage() : sign;
    Log::Info("CurrentLang:{}", CurrentLang);
    if (CurrentLang == DefaultLang) {
        IsDefaultLanguage = true;
        return;
    }
    // A failed load keeps the old table, so without this step entries of an earlier language could
    // survive it.
    ClearAllCache();
    LoadLanguageFromResource(CurrentLang);
}

std::string Lang::GetSaveLanguage()
{
    // An empty string stands for no stored choice. A stored one is returned without being checked
    // against AvailableLang.
    const std::string saved = Prefs::GetString(SaveLanguageKey);
    if (!saved.empty()) {
        Log::Info("return saveLang:{}", saved);
        return saved;
    }
    const std::string local = SystemLanguageCode();
    Log::Info("saveLang:{}, localLang:{} ", saved, local);
    // With the initial list, "ChineseTraditional" has become "Roro" and is accepted, while
    // "English" is not listed and yields "CN".
    if (std::ranges::count(AvailableLang, local) == 0 || GameSetting::Channel == kDebugChannel)
        return DefaultLang;
    IsLocalLanguage = true;
    return local;
}

void Lang::SwitchLanguage(const std::string& selectLanguage)
{
    Prefs::SetString(SaveLanguageKey, selectLanguage);
    Prefs::Save();
}

Routine Lang::LoadLangPackage(std::function<void()> finishCall)
{
    CurrentLang = GameSetting::Language;
    Log::Info("LoadLangPackage:{}", CurrentLang);
    // The tick count changes the query with each call, so a cache keyed by URL does not answer
    // with an older table.
    const std::string url = fmt::format("{}/{}.bytes?{}", CommonPath::ServerPath() + NativeLangRootPath, CurrentLang,
                                        LocalTime::Now().ticks);
    Log::Info("assetInfoPath:{}", url);

    const Ref<WebRequest> request = WebRequest::Get(url);
    co_await request->Send();
    if (request->Succeeded())
        LoadFromBinary(request->Bytes());
    else
        Log::Error("assetInfoPath error:{} : {}", url, request->ErrorText());
    // Runs after a failed download too, so whoever waits for it can go on with the table already
    // there.
    if (finishCall)
        finishCall();
}

void Lang::LoadLanguageFromResource(const std::string& language)
{
    const std::string name = NativeLangRootPath + "/" + language;
    Ref<TextAsset> resource = Resources::Load<TextAsset>(name);
    if (!resource) {
        Log::Warning("There is no language table {}; falling back to {}", name, DefaultLang);
        resource = Resources::Load<TextAsset>(NativeLangRootPath + "/" + DefaultLang);
    }
    if (resource)
        LoadFromBinary(resource->Bytes());
}

void Lang::LoadFromBinary(std::string_view bytes)
{
    // The assignment comes after unpacking, parsing and conversion, so an exception from these
    // leaves langDic as it was. A single value that is not a string makes the conversion throw and
    // rejects the whole table.
    try {
        // Not ParseJson: keeping the members' order makes a large object slow to read.
        langDic = nlohmann::json::parse(Gunzip(bytes, kTableSizeLimit)).get<Table>();
    } catch (const std::exception& failure) {
        Log::Error("The language table cannot be read: {}", failure.what());
    }
}

void Lang::ClearAllCache()
{
    langDic.clear();
}

const Lang::Table& Lang::LoadedTable()
{
    // Empty counts as not loaded, so after a load that brought nothing the next lookup tries
    // again.
    if (langDic.empty())
        LoadLanguageFromResource(GetSaveLanguage());
    return langDic;
}

} // namespace vandrel
