/*
 * Holds the clips in one process-wide map and hands out shared entries, whose counts decide what
 * Trim may destroy.
 */
#include "content/net/AudioClipCache.h"

#include "engine/base/Immortal.h"

#include <map>

namespace vandrel {
namespace {

constexpr size_t kKeptClips = 20;

auto& Entries()
{
    return Immortal<std::map<std::string, std::shared_ptr<AudioClipData>>>();
}

} // namespace

// An entry whose clip is gone counts as missing.
std::shared_ptr<AudioClipData> AudioClipCache::Find(const std::string& url)
{
    const auto found = Entries().find(url);
    return found != Entries().end() && found->second->Clip ? found->second : nullptr;
}

// Replaces an earlier entry for the address; plays that hold the old one keep counting on that.
std::shared_ptr<AudioClipData> AudioClipCache::Add(const std::string& url, Ref<AudioClip> clip)
{
    return Entries()[url] = std::make_shared<AudioClipData>(std::move(clip));
}

void AudioClipCache::Trim()
{
    if (Entries().size() <= kKeptClips)
        return;
    // Goes below the limit: of 21 clips with 3 in use, 3 remain.
    std::erase_if(Entries(), [](const auto& entry) {
        const auto& [url, data] = entry;
        if (data->RefCount > 0)
            return false;
        Log::Info("=======> Destroy:{}", url);
        DestroyNow(data->Clip);
        return true;
    });
}

} // namespace vandrel
