// Turns a picture's address into a texture, and keeps every downloaded picture in the data folder for good.
#pragma once

#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <map>

namespace vandrel {

class ImageCacheManager : public Component {
public:
    // Gets no texture after a failure. Callers who waited for one download share one texture.
    using Completion = Delegate<void(Ref<Texture>)>;

    static Ref<ImageCacheManager> Instance();

    // The callback of a cached picture runs before these return or wait. The routine waits for a download only when it
    // is the one that started it.
    void LoadImage(std::string url, Completion onComplete);
    Routine LoadImageRoutine(std::string url, Completion onComplete);

    bool IsImageCached(const std::string& url) const;
    void ClearCache(const std::string& url) const;
    void ClearAllCache() const;
    int64_t GetCacheSize() const;

private:
    void OnCreate() override;

    fs::path PicturePath(const std::string& url) const;
    Routine DownloadImageRoutine(std::string url, fs::path filePath);

    static inline Ref<ImageCacheManager> _instance;

    fs::path cacheDirectory;
    std::map<std::string, Event<Ref<Texture>>> pendingCallbacks; // one entry for each running download
};

} // namespace vandrel
