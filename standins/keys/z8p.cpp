// The third key library: makes the key from the profile and both tokens.
#include "standins/keys/KeyStage.h"

using namespace vandrel;
using namespace vandrel::standin;

// Calling it is what loads the library.
extern "C" void n5b2f() {}

extern "C" int32_t h4e9d(const char* profile, int32_t profileLen, const char* tokenA, int32_t tokenALen,
                         const char* tokenB, int32_t tokenBLen, char* key, int32_t keyCapacity)
{
    const std::string_view bytes = View(profile, profileLen);
    if (View(tokenA, tokenALen) != TokenOf(bytes))
        return kRefused;
    return RunStage(bytes, key, keyCapacity, [&](const KeyProfileData& data) {
        return KeyProfileCodec::XorCopy(data.KeyBlob, View(tokenB, tokenBLen));
    });
}
