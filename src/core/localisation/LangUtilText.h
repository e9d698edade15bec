// The door for every text that the native side shows: written in Chinese, translated here.
#pragma once

#include "core/localisation/Lang.h"

namespace vandrel {

class LangUtilText {
public:
    static std::string Get(const std::string& text) { return Lang::IsDefaultLanguage ? text : Lang::Get(text); }
};

} // namespace vandrel
