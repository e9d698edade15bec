#include "core/settings/BuildSettings.h"

namespace vandrel {

std::string BuildSettings::Get(std::string_view name)
{
    constexpr std::pair<std::string_view, const char*> kValues[] = {
#include "BuildValues.inc"
    };
    for (const auto& [known, value] : kValues)
        if (known == name)
            return value;
    return "";
}

} // namespace vandrel
