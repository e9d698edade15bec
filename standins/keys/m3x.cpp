// The second key library: trades token A for token B, the key's mask.
#include "standins/keys/KeyStage.h"

using namespace vandrel;
using namespace vandrel::standin;

// Calling it is what loads the library.
extern "C" void t8a4c() {}

extern "C" int32_t r6d1b(const char* profile, int32_t profileLen, const char* tokenA, int32_t tokenALen, char* tokenB,
                         int32_t tokenCapacity)
{
    const std::string_view bytes = View(profile, profileLen);
    if (View(tokenA, tokenALen) != TokenOf(bytes))
        return kRefused;
    return RunStage(bytes, tokenB, tokenCapacity, KeyProfileCodec::BuildCompatibleMask);
}
