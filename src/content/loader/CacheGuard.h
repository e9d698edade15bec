// Clears the download cache when it was filled by another build or under another asset key. The set-up does not run
// it; a game that changes its key between builds can, before the manifest is made active.
#pragma once

#include "content/package/ResourcePackage.h"

namespace vandrel {

class CacheGuard {
public:
    static Routine GuardCaskelCacheVersion(Ref<ResourcePackage> package, std::string localVersion,
                                           std::string packageVersion);

    // Stale files were found and could not be removed.
    static inline bool _caskelCacheGuardFailed = false;
};

} // namespace vandrel
