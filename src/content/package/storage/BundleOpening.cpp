#include "content/package/storage/BundleOpening.h"

#include "content/package/operations/CaskelLogger.h"
#include "content/package/operations/Waits.h"
#include "engine/zip/ZipArchive.h"

namespace vandrel {
namespace {

class OpenPlainOperation final : public Operation<BundleResult> {
public:
    OpenPlainOperation(std::string bundleName, fs::path file) : bundleName(std::move(bundleName)), file(std::move(file))
    {
    }

private:
    using Archive = std::unique_ptr<ZipArchive>;

    void InternalUpdate() override
    {
        if (!worker && IsWaitForAsyncComplete())
            return Return({AssetBundle::LoadFromFile(file)});
        if (!worker)
            worker = MakeRef<WorkerOperation<Archive>>([file = file] { return ZipArchive::OpenFile(file); });
        else if (IsWaitForAsyncComplete())
            CaskelLogger::Warning("Suspend the main thread to load bundle : " + bundleName);

        if (UpdateChild(*worker))
            Return({AssetBundle::Open(file.string(), [this] { return worker->TakeResult(); })});
    }

    std::string bundleName;
    fs::path file;
    Ref<Operation<Archive>> worker;
};

class OpenEncryptedOperation final : public Operation<BundleResult> {
public:
    OpenEncryptedOperation(std::shared_ptr<IDecryptionServices> services, DecryptFileInfo fileInfo)
        : services(std::move(services)), fileInfo(std::move(fileInfo))
    {
    }

private:
    void InternalUpdate() override
    {
        if (!reading)
            Begin();
        if (reading && UpdateChild(*reading))
            opened.bundle = services->LoadEncryptBytesBundle(fileInfo.BundleName, opened.CreateRequest->Result().bytes);
        if (!reading || reading->IsDone())
            Return({.bundle = opened.bundle, .managedStream = opened.ManagedStream});
    }

    void Begin()
    {
        if (!services)
            throw vandrel::Error("The IDecryptionServices is null !");
        opened =
            IsWaitForAsyncComplete() ? services->LoadAssetBundle(fileInfo) : services->LoadAssetBundleAsync(fileInfo);
        if (!opened.bundle && opened.CreateRequest)
            reading = MakeRef<TransferOperation>(opened.CreateRequest, kDefaultTimeout);
    }

    void InternalEnd() override
    {
        opened = {};
        reading = nullptr;
    }

    std::shared_ptr<IDecryptionServices> services;
    DecryptFileInfo fileInfo;
    DecryptResult opened;
    Ref<TransferOperation> reading;
};

} // namespace

Ref<Operation<BundleResult>> OpenPlainBundle(std::string bundleName, fs::path file)
{
    return MakeRef<OpenPlainOperation>(std::move(bundleName), std::move(file));
}

Ref<Operation<BundleResult>> OpenEncryptedBundle(std::shared_ptr<IDecryptionServices> services,
                                                 DecryptFileInfo fileInfo)
{
    return MakeRef<OpenEncryptedOperation>(std::move(services), std::move(fileInfo));
}

void CheckBundleType(const PackageBundle& bundle, std::string_view fileSystemClass)
{
    if (bundle.BundleType != PackageManifest::kAssetBundle && bundle.BundleType != PackageManifest::kRawBundle)
        throw Error("{0} not support load bundle type : {1}", fileSystemClass, bundle.BundleType);
}

} // namespace vandrel
