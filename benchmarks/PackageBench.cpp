/*
 * Measures three costs of the content package: reading a manifest, scrambling bytes, and
 * downloading bundles into a new cache. ManifestOf makes manifests without files behind them,
 * while PublishBundles writes real bundles and their manifest to a folder that a local HTTP server
 * offers. DownloadAll then takes a package through its whole life, driving each operation with
 * RunUnpaced.
 */
#include "Ratio.h"
#include "content/package/Caskels.h"
#include "content/package/format/ManifestCodec.h"
#include "content/package/format/PackageFiles.h"
#include "engine/base/FrameLoop.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Scramble.h"
#include "support/ContentHost.h"
#include "support/Folders.h"
#include "support/HttpServer.h"

#include <cstring>
#include <thread>

namespace vandrel {
namespace {

// 8 times 2 to the power of 20, which is 8,388,608 bytes.
constexpr size_t kBundleSize = 8 << 20;

std::string ManifestOf(int bundles)
{
    constexpr int kAssetsPerBundle = 10;
    PackageManifest manifest;
    for (int id = 0; id < bundles; ++id) {
        // Bundle 7, for example, is named ui/page00007.assetbundle, depends on bundle 3 and holds
        // ten assets. The hash is made from the id, as there is no content to take it from.
        manifest.BundleList.push_back({.BundleName = fmt::format("ui/page{:05}.assetbundle", id),
                                       .FileHash = Md5Hex(std::to_string(id)),
                                       .DependBundleIDs = {id / 2}});
        for (int asset = 0; asset < kAssetsPerBundle; ++asset)
            manifest.AssetList.push_back(
                {fmt::format("{}UI/Page{:05}/picture{}.png", kAssetRoot, id, asset), id, {id / 2}});
    }
    return ManifestCodec::Write(manifest);
}

// 50,000 assets in 5,000 bundles against a tenth of that: at most 12.
void ManifestReading(benchmark::State& state)
{
    const std::string large = ManifestOf(5000), small = ManifestOf(500);
    MeasureAgainst(
        state, [&] { ManifestCodec::Read(large); }, [&] { ManifestCodec::Read(small); });
}

// Against memcpy: at most 3.
void Unscrambling(benchmark::State& state)
{
    // The second variable starts as a copy of the first, so it already has room for all that
    // memcpy writes.
    std::string bytes = SecureRandomBytes(kBundleSize), copy = bytes;
    const std::string key = SecureRandomBytes(17);
    MeasureAgainst(
        state, [&] { Scramble(bytes, key); },
        [&] { benchmark::DoNotOptimize(std::memcpy(copy.data(), bytes.data(), bytes.size())); });
}

PackageManifest PublishBundles(const fs::path& folder, int count)
{
    PackageManifest manifest;
    manifest.PackageVersion = "1";
    manifest.OutputNameStyle = PackageManifest::kHashName;
    for (int id = 0; id < count; ++id) {
        const std::string bytes = SecureRandomBytes(kBundleSize);
        manifest.BundleList.push_back({std::to_string(id), Md5Hex(bytes), std::ssize(bytes)});
        // The file is named by its hash, which Downloading also puts into the addresses for curl.
        // OutputNameStyle has to agree with this.
        WriteFile(folder / manifest.BundleList.back().FileHash, bytes);
    }
    WriteFile(folder / ManifestFileName("", "Bench", "1"), ManifestCodec::WriteBundle(manifest));
    return manifest;
}

// Runs frames back to back, so that waiting for the next frame does not count as download time,
// and yields in between to let other threads work. A failed operation throws.
void RunUnpaced(const Ref<AsyncOperationBase>& operation)
{
    while (!operation->IsDone()) {
        FrameLoop::RunFrame();
        std::this_thread::yield();
    }
    if (!operation->Succeeded())
        throw Error(operation->Error());
}

void DownloadAll(const std::string& host, const fs::path& cache)
{
    Caskels::Initialize();
    const Ref<ResourcePackage> package = Caskels::CreatePackage("Bench");
    const auto remote = std::make_shared<test::ContentHost>(host);
    RunUnpaced(package->InitializeAsync(HostPlayModeParameters{
        .CacheFileSystemParameters =
            FileSystemParameters::CreateDefaultCacheFileSystemParameters(remote, nullptr, cache)}));
    // Each operation has to end before the next starts, as the downloader is made from the
    // manifest loaded here.
    RunUnpaced(package->UpdatePackageManifestAsync("1"));
    const Ref<DownloaderOperation> downloader = package->CreateResourceDownloaderByLevel(INT_MAX, 10, 0);
    downloader->BeginDownload();
    RunUnpaced(downloader);
    Caskels::Destroy();
}

// 100 bundles of 8 MB against curl and then md5sum: at most 1.5.
void Downloading(benchmark::State& state)
{
    const test::TemporaryFolder folder;
    test::HttpServer server;
    server.ServeFolder(folder / "served");
    const PackageManifest manifest = PublishBundles(folder / "served", 100);
    std::string command = "curl --silent --fail --noproxy '*' --parallel --parallel-max 10 --remote-name-all";
    for (const PackageBundle& bundle : manifest.BundleList)
        command += " " + server.Url("/" + bundle.FileHash);

    // The temporary folder lives until DownloadAll returns, so each round has a cache of its own.
    const auto download = [&] { DownloadAll(server.Url(), test::TemporaryFolder().Path()); };
    // The commands are chained with &&, so a failure of either gives a status other than 0 and
    // marks the benchmark as failed.
    const auto baseline = [&] {
        const test::TemporaryFolder output;
        if (std::system(fmt::format("cd '{}' && {} 2>/dev/null && md5sum * >/dev/null", output.Path().string(), command)
                            .c_str()) != 0)
            state.SkipWithError("curl or md5sum failed");
    };
    MeasureAgainst(state, download, baseline);
}

BENCHMARK(ManifestReading);
BENCHMARK(Unscrambling);
// One iteration moves 800 MiB for each side, so the count is kept low by hand.
BENCHMARK(Downloading)->Iterations(2);

} // namespace
} // namespace vandrel
