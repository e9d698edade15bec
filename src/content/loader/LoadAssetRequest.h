// One load that the asset loader has been asked for, and those who wait for it.
#pragma once

#include "content/package/loading/HandleBase.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

// Gets nothing after a failure. After a success the handle is the receiver's, who releases it.
using LoadCallback = std::function<void(Ref<Object> asset, Ref<HandleBase> handle)>;

struct LoadAssetRequest {
    // The names under which the package knows an asset and a bundle.
    static std::string AssetLocation(const std::string& name);
    static std::string BundleLocation(const std::string& name);

    // Starts the package's load, or runs it to its end.
    Ref<HandleBase> Begin() const;
    Ref<HandleBase> Wait() const;

    // Hands a finished load to the receivers. The stage names the route in the log of a failure.
    void Deliver(const Ref<HandleBase>& handle, std::string_view stage) const;

    std::string assetName;
    const Type* assetType = nullptr;
    bool isBundle = false;
    uint32_t priority = 0;
    LoadCallback nativeFunc;
    ScriptFunction luaFunc;
};

} // namespace vandrel
