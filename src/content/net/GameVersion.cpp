/*
 * Splits the code off a version text and keeps both for C++ and scripts.
 */
#include "content/net/GameVersion.h"

#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void GameVersion::Describe(TypeBuilder<GameVersion>& type)
{
    type.ForScripts().New<>().Field("version", &GameVersion::version).Field("versionCode", &GameVersion::versionCode);
}

// "1.4.27" gives the code 27. The text is replaced even when the code stays as it was.
void GameVersion::Set(std::string text)
{
    version = std::move(text);
    const size_t dot = version.rfind('.');
    if (dot == version.npos)
        return;
    if (const std::optional<int> code = ParseNumber<int>(version.substr(dot + 1)))
        versionCode = *code;
    else
        Log::Error("The version \"{}\" does not end in a number", version);
}

} // namespace vandrel
