// A packed package on a real server. Its bundles, in the manifest's order:
//
//     art       level 1, plain; holds the material that the page refers to
//     inside    built in, plain
//     page      level 2, encrypted
//     sealed    built in, encrypted
//     spare     no level, plain
#pragma once

#include "content/package/Caskels.h"
#include "content/package/decryption/CustomAppDecryptServices.h"
#include "engine/assets/TextAsset.h"
#include "engine/crypto/Cipher.h"
#include "support/ContentHost.h"
#include "support/HttpServer.h"
#include "support/PackedContent.h"
#include "support/ScriptTest.h"

namespace vandrel::test {

using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so content, server and parameters start fresh.
// The constructor only packs and serves; the client is not running until a test calls Initialize
// or Start, which leaves room to change the parameters first.
class PackageFixture : public ScriptTest {
protected:
    PackageFixture()
    {
        // The text names its bundle, so a load that opens the wrong one shows up in the
        // comparison.
        for (const std::string name : {"art", "inside", "page", "sealed", "spare"})
            content.AddAsset(name + "/a.txt", name + " text");
        // Random bytes do not compress, which keeps the art bundle well above the 5000 bytes at
        // which a test stalls it.
        content.AddAsset("art/noise.bytes", SecureRandomBytes(20'000));
        content.AddAsset("art/paint.material", R"({"shader": "@Shaders/Sprites/Default"})");
        // The reference to a material in the art folder is what makes the page bundle depend on
        // art.
        content.AddAsset("page/page.template", R"({"name": "Page", 
            "SpriteRenderer": {"sharedMaterial": "@Assets/ArtResources/art/paint.material"}})");
        content.Pack(R"({"version": "1.0.1", "bundles": [
            {"folder": "art", "tags": ["1"]}, {"folder": "inside", "builtIn": true},
            {"folder": "page", "tags": ["2"], "encrypted": true}, {"folder": "sealed", "builtIn": true, "encrypted": true},
            {"folder": "spare"}]})");
        server.ServeFolder(content.Cdn() / "Android");

        const auto decryption = std::make_shared<CustomAppDecryptServices>();
        parameters.BuildinFileSystemParameters = FileSystemParameters::CreateDefaultBuildinFileSystemParameters(
            decryption, "jar:file://" + content.App().string() + "!/assets");
        parameters.CacheFileSystemParameters = FileSystemParameters::CreateDefaultCacheFileSystemParameters(
            std::make_shared<ContentHost>(server.Url()), decryption);
    }

    // Steps frames until it is done, and gives its error.
    std::string Finish(const Ref<AsyncOperationBase>& operation)
    {
        // A timeout is recorded as a failure but does not stop here; the error is still returned.
        EXPECT_TRUE(RunUntil([&] { return operation->IsDone(); }, 120));
        return operation->Error();
    }

    std::string Finish(const Ref<HandleBase>& handle)
    {
        EXPECT_TRUE(RunUntil([&] { return handle->IsDone(); }, 120));
        return handle->LastError();
    }

    // Each is a new run of the client, on the same data folder.
    std::string Initialize()
    {
        // Ends any earlier run first, so a test may call this as often as it likes.
        Caskels::Destroy();
        Caskels::Initialize();
        package = Caskels::CreatePackage("F3_Lpn");
        Caskels::SetDefaultPackage(package);
        return Finish(package->InitializeAsync(parameters));
    }

    // ASSERT needs a void function and leaves only this one, so a test goes on after a failed
    // Start. The version must be the one that was packed.
    void Start()
    {
        ASSERT_EQ(Initialize(), "");
        ASSERT_EQ(Finish(package->UpdatePackageManifestAsync("1.0.1")), "");
    }

    static std::string PathOf(const std::string& bundle) { return "Assets/ArtResources/" + bundle + "/a.txt"; }
    static Ref<AssetHandle> Load(const std::string& bundle)
    {
        return Caskels::LoadAssetAsync(PathOf(bundle), &TypeOf<TextAsset>());
    }
    static Ref<AssetHandle> LoadNow(const std::string& bundle)
    {
        return Caskels::LoadAssetSync(PathOf(bundle), &TypeOf<TextAsset>());
    }
    static bool IsMissing(const std::string& bundle) { return Caskels::IsNeedDownloadFromRemote(PathOf(bundle)); }

    // Gives the error in place of the text when the load failed, so that a failed comparison shows
    // the reason.
    std::string TextOf(const Ref<AssetHandle>& handle)
    {
        const std::string error = Finish(handle);
        return error.empty() ? Cast<TextAsset>(handle->AssetObject())->Bytes() : error;
    }

    // Gives the last error reported, or an empty string if there was none. The default level lies
    // above the 999999 of a bundle without a numeric tag.
    std::string Download(int level = INT_MAX, int tries = 0, int timeout = 60)
    {
        const Ref<DownloaderOperation> downloader = package->CreateResourceDownloaderByLevel(level, 10, tries, timeout);
        std::string error;
        downloader->DownloadErrorCallback = [&](const DownloadErrorData& data) { error = data.ErrorInfo; };
        downloader->BeginDownload();
        Finish(downloader);
        return error;
    }

    // The path as the server sees it: the Android folder is its root.
    std::string Target(const std::string& bundle) const { return "/" + content.Bundle(bundle).FileName; }
    // The true bytes of a bundle, for replies that are right in content but stall on the way.
    std::string Served(const std::string& bundle) const
    {
        return ReadFile(content.Cdn() / "Android" / content.Bundle(bundle).FileName);
    }
    fs::path CacheRoot() const { return folder / "data/F3_Lpn"; }

    fs::path CacheFolder(const std::string& bundle, const std::string& cache = "BundleFiles") const
    {
        // A bundle's folder lies under the first two characters of its hash: a hash "ab12" gives
        // BundleFiles/ab/ab12.
        const std::string& hash = content.Bundle(bundle).FileHash;
        return CacheRoot() / cache / hash.substr(0, 2) / hash;
    }

    PackedContent content;
    HttpServer server;
    // Read at each Initialize, so a change takes effect at the next run.
    HostPlayModeParameters parameters;
    // Replaced at each Initialize; a copy kept from before belongs to a destroyed run.
    Ref<ResourcePackage> package;
};

} // namespace vandrel::test
