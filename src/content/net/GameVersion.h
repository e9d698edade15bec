// A version text and its code, the number after its last ".".
#pragma once

#include "engine/reflect/Object.h"

namespace vandrel {

class GameVersion : public RefCounted {
public:
    static void Describe(TypeBuilder<GameVersion>& type);

    // A text without a dot keeps the code; so does one without a number after it, which is logged as an error.
    void Set(std::string text);

    std::string version;
    int versionCode = 0;
};

} // namespace vandrel
