/*
 * Logs a request to play a sound and answers with a random identifier; the loop flag reaches the
 * log, the volume is unused.
 */
#include "content/net/WebAudioManager.h"

#include "engine/base/Strings.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Encoding.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

std::string NewGuid()
{
    // A byte gives two hex digits, so the text is longer than needed and cut: digits(3) draws 3
    // bytes, gets 6 digits and keeps 3.
    const auto digits = [](size_t count) { return ToHex(SecureRandomBytes(count)).substr(0, count); };
    // Laid out as a random UUID, with the 4 for its version and the 8 for its variant.
    return fmt::format("{}-{}-4{}-8{}-{}", digits(8), digits(4), digits(3), digits(3), digits(12));
}

} // namespace

void WebAudioManager::Describe(TypeBuilder<WebAudioManager>& type)
{
    type.ForScripts()
        .Method("Play", &WebAudioManager::Play, false, 1.f)
        .Method("Stop", &WebAudioManager::Stop)
        .Method("SetVolume", &WebAudioManager::SetVolume, "")
        .Method("SetLoop", &WebAudioManager::SetLoop, "")
        .Method("ResumeAudio", &WebAudioManager::ResumeAudio)
        .Method("CleanAudio", &WebAudioManager::CleanAudio);
}

std::string WebAudioManager::Play(const std::string& soundName, bool loop, float)
{
    const std::string id = NewGuid();
    Log::Info("[WebAudio] Playing: {}, Loop: {}, ID: {}", soundName, BoolText(loop), id);
    Log::Warning("Editor Mode: Simulating Play {}", soundName);
    return id;
}

} // namespace vandrel
