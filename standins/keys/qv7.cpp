// The first key library: makes token A from a sound profile.
#include "standins/keys/KeyStage.h"

using namespace vandrel;
using namespace vandrel::standin;

// Calling it is what loads the library.
extern "C" void p2c7e() {}

extern "C" int32_t x9f3a(const char* profile, int32_t profileLen, char* tokenA, int32_t tokenCapacity)
{
    const std::string_view bytes = View(profile, profileLen);
    return RunStage(bytes, tokenA, tokenCapacity, [&](const KeyProfileData&) { return TokenOf(bytes); });
}
