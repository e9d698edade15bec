// The language that a build is made for, from a built-in text resource.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

class BuildLanguageSign {
public:
    static constexpr const char* ResourceName = "BuildLanguageSign";

    static void ApplyFromResources();

    // False, with GameSetting::LanguageSign unchanged, for a blank sign.
    static bool Apply(std::string_view languageSign);
    static std::string Normalize(std::string_view languageSign);
};

} // namespace vandrel
