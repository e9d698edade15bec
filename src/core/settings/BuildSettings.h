// The texts at the top level of the build's settings file (VANDREL_BUILD_SETTINGS). The keys are not among them.
#pragma once

#include <string>
#include <string_view>

namespace vandrel {

class BuildSettings {
public:
    // "" for a name that the file does not have.
    static std::string Get(std::string_view name);
};

} // namespace vandrel
