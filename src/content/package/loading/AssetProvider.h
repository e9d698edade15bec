// The provider that takes an asset out of its bundle.
#pragma once

#include "content/package/loading/ProviderOperation.h"

namespace vandrel {

class AssetProvider final : public ProviderOperation {
public:
    // Whether an asynchronous load also reads the asset off the main thread.
    static inline bool isSecondLoadingAsync = false;

    using ProviderOperation::ProviderOperation;

    bool CanDestroyProvider() const override { return RefCount == 0 && !reading; }

private:
    void ProcessBundleResult(const Ref<AssetBundle>& bundle) override;
    void InternalEnd() override { reading = nullptr; }

    Ref<Object> Take(AssetBundle& bundle) const;
    std::string FailureText() const;

    Ref<Operation<std::string>> reading;
};

} // namespace vandrel
