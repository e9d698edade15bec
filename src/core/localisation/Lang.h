// The UI language, fixed at start, and its table from Chinese source texts to translations.
#pragma once

#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

#include <unordered_map>

namespace vandrel {

class Lang {
public:
    static void Describe(TypeBuilder<Lang>& type);

    // The key itself when there is no translation.
    static std::string Get(const std::string& chineseKey);
    static bool HasKey(const std::string& chineseKey);

    // The build's language sign decides, or else the stored choice, or else the system's language.
    static void InitNativeLanguage();
    static std::string GetSaveLanguage();

    // Takes effect with the next start.
    static void SwitchLanguage(const std::string& selectLanguage);

    // Each replaces the table. One that cannot be had or read is logged, and the table stays as it was.
    static Routine LoadLangPackage(std::function<void()> finishCall);
    static void LoadLanguageFromResource(const std::string& language);
    static void LoadFromBinary(std::string_view bytes);

    static void ClearAllCache();

    static inline std::string SaveLanguageKey = "RMCurrentLanguage";
    static inline std::string CurrentLang;
    static inline std::string DefaultLang = "CN";
    static inline std::string NativeLangRootPath = "Language";
    static inline std::string Multilingual = "Multilingual"; // the sign that leaves the choice to the user
    static inline bool IsLocalLanguage = false;              // taken from the system
    static inline bool IsDefaultLanguage = false;
    static inline std::vector<std::string> AvailableLang = {"Roro"};

private:
    using Table = std::unordered_map<std::string, std::string>;

    static const Table& LoadedTable();

    static inline Table langDic;
};

} // namespace vandrel
