#include "content/package/PackageFixture.h"
#include "content/package/decryption/CustomIOSDecryptServices.h"
#include "content/package/storage/BundleCache.h"
#include "core/ciphers/AssetTools.h"
#include "core/ciphers/IOSAbFixUtility.h"
#include "support/Mutations.h"

namespace vandrel::test {
namespace {

using FileSystems = PackageFixture;

constexpr const char* kManifest = "F3_Lpn_1.0.1.assetbundle";

TEST_F(FileSystems, VersionsAreTrimmedAndKeptInsideTheFolder)
{
    Initialize();
    const auto builtIn = package->RequestBuildinPackageVersionAsync();
    Finish(builtIn);
    EXPECT_EQ(builtIn->Result(), "1.0.1");

    const std::pair<const char*, const char*> cases[] = {{" 2.0.5\r\n", ""},
                                                         {"\n", "Remote package version file content is empty !"},
                                                         {"1/../../x", "Invalid package version"}};
    for (const auto& [text, error] : cases) {
        server.Reply("/F3_Lpn.version", {.body = text});
        const auto version = package->RequestPackageVersionAsync(server.Requests().empty(), 60);
        EXPECT_THAT(Finish(version), HasSubstr(error));
        EXPECT_EQ(version->Result(), *error ? "" : "2.0.5");
    }
    EXPECT_THAT(server.Requests().at(0).target, testing::MatchesRegex(R"(/F3_Lpn\.version\?6[0-9]{17})"));
    EXPECT_THAT(server.Requests().at(2).target, HasSubstr("fallback"));
    EXPECT_THAT(Finish(package->UpdatePackageManifestAsync("1/../../x")), HasSubstr("Invalid package file name"));
    EXPECT_THAT(Finish(package->UpdatePackageManifestAsync("9")),
                HasSubstr("URL : " + server.Url("/F3_Lpn_9.assetbundle") + " Error : "));
}

TEST_F(FileSystems, AManifestIsFetchedOnceUnlessItIsBrokenOrTheBuildChanges)
{
    Start();
    Download();
    Start();
    EXPECT_EQ(server.Count(std::string("/") + kManifest), 1);

    WriteFile(CacheRoot() / "ManifestFiles" / kManifest, "rubbish");
    Initialize();
    EXPECT_NE(Finish(package->UpdatePackageManifestAsync("1.0.1")), "");
    EXPECT_EQ(Finish(package->UpdatePackageManifestAsync("1.0.1")), "");

    WriteFile(CacheRoot() / "ApplicationFootPrint.bytes", "an older build");
    Start();
    EXPECT_EQ(server.Count(std::string("/") + kManifest), 3);
    EXPECT_FALSE(IsMissing("art"));
}

TEST_F(FileSystems, ABadCatalogFailsTheInitialisation)
{
    WriteFile(content.App() / "assets/BuildinCatalog.assetbundle", "rubbish");
    EXPECT_THAT(Initialize(), HasSubstr("Failed to load catalog file : "));
    content.Pack(R"({"package": "Other", "version": "1", "bundles": [{}]})");
    EXPECT_EQ(Finish(package->InitializeAsync(parameters)),
              "Catalog file package name Other cannot match the file system package name F3_Lpn");
    EXPECT_EQ(TakeErrors().size(), 2);
}

// Among these is whatever a kill can leave: a data file with no record, or with a part of one.
TEST_F(FileSystems, TheCheckAtStartKeepsOnlyWholeEntries)
{
    Start();
    Download(1);
    const std::string data = Served("art"), info = ReadFile(CacheFolder("art") / "__info");
    std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {data.substr(1), info}, {data + "x", info}, {data, std::nullopt}};
    for (const std::string& damaged : Mutations(info))
        cases.emplace_back(data, damaged);

    for (const auto& [dataBytes, infoBytes] : cases) {
        fs::remove_all(CacheFolder("art"));
        AppendFile(CacheFolder("art") / "__data", dataBytes);
        if (infoBytes)
            AppendFile(CacheFolder("art") / "__info", *infoBytes);
        BundleCache cache;
        cache.root = CacheRoot() / "BundleFiles";
        cache.Scan()->WaitForAsyncComplete();
        ASSERT_EQ(cache.Count(), 0);
        ASSERT_FALSE(IsFolder(CacheFolder("art")));
    }
}

TEST_F(FileSystems, ABundleThatHasRottedIsDownloadedAgain)
{
    const auto zeroed = [](std::string bytes, size_t from, size_t count) {
        return bytes.replace(from, count, count, '\0');
    };
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"art", "a.txt", zeroed(Served("art"), 0, Served("art").size()),
         "Find corrupted asset bundle file and delete : art.assetbundle"},
        {"page", "a.txt", zeroed(Served("page"), 0, 4),
         "Failed to load encrypted asset bundle file : page.assetbundle"},
        {"art", "noise.bytes", zeroed(Served("art"), 5000, 8), "CRC error"},
    };
    for (const auto& [bundle, asset, rotten, error] : cases) {
        Start();
        Download();
        WriteFile(CacheFolder(bundle) / "__data", rotten);
        const std::string path = fmt::format("Assets/ArtResources/{}/{}", bundle, asset);
        EXPECT_THAT(Finish(Caskels::LoadAssetAsync(path, nullptr)), HasSubstr(error));
        EXPECT_TRUE(IsMissing(bundle));
        EXPECT_EQ(Finish(Caskels::LoadAssetAsync(path, nullptr)), "");
    }
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("keyHash:" + CustomAppDecryptServices::GetCaskelKeyHash())));
}

TEST_F(FileSystems, ClearingGoesByItsMode)
{
    using enum EFileClearMode;
    Start();
    Download();
    LoadNow("sealed");
    EXPECT_EQ(Finish(package->ClearCacheFilesAsync(ClearBundleFilesByTags)), "Clear param is null !");
    EXPECT_EQ(Finish(package->ClearCacheFilesAsync(ClearBundleFilesByTags, std::string("1"))), "");
    EXPECT_TRUE(IsMissing("art"));

    const fs::path oldPage = CacheFolder("page");
    content.Pack(R"({"version": "1.0.2", "bundles": [{"split": "folder"}]})");
    EXPECT_EQ(Finish(package->UpdatePackageManifestAsync("1.0.2")), "");
    EXPECT_EQ(Finish(package->ClearCacheFilesAsync(ClearUnusedBundleFiles)), "");
    EXPECT_EQ(Finish(package->ClearCacheFilesAsync(ClearUnusedManifestFiles)), "");
    EXPECT_FALSE(IsFolder(oldPage));
    EXPECT_FALSE(IsMissing("spare"));
    EXPECT_FALSE(IsFile(CacheRoot() / "ManifestFiles" / kManifest));
    EXPECT_TRUE(IsFile(CacheRoot() / "ManifestFiles/F3_Lpn_1.0.2.assetbundle"));

    EXPECT_EQ(Finish(package->ClearCacheFilesAsync(ClearAllBundleFiles)), "");
    EXPECT_TRUE(IsMissing("spare"));
}

TEST_F(FileSystems, AReviewBuildReadsRenamedAndScrambledFiles)
{
    const fs::path assets = content.App() / "assets";
    AssetTools::Instance().InitMd5Key("review");
    const std::string sealed = content.Bundle("sealed").FileName;
    for (const std::string& name : {content.Bundle("inside").FileName, sealed, std::string(kManifest),
                                    std::string("BuildinCatalog.assetbundle")}) {
        std::string bytes = ReadFile(assets / name);
        if (name == sealed)
            CustomAppDecryptServices().XorBytes(bytes, 0, bytes.size(), 0);
        AssetTools::Instance().EorBytes(bytes);
        fs::remove(assets / name);
        WriteFile(assets / (IOSAbFixUtility::resDict[name] = "x" + name), bytes);
    }
    fs::rename(assets / "F3_Lpn.version", assets / "hidden");
    IOSAbFixUtility::AbFixed = IOSAbFixUtility::NotUpdateRes = true;
    IOSAbFixUtility::ResVersionName = "F3_Lpn.version";
    IOSAbFixUtility::VersionPathName = "hidden";
    parameters.BuildinFileSystemParameters = FileSystemParameters::CreateDefaultBuildinFileSystemParameters(
        std::make_shared<CustomIOSDecryptServices>(), assets);

    for (const auto load : {&Load, &LoadNow}) {
        Start();
        EXPECT_EQ(Finish(package->RequestBuildinPackageVersionAsync()), "");
        EXPECT_EQ(TextOf(load("inside")), "inside text");
        EXPECT_EQ(TextOf(load("sealed")), "sealed text");
    }
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace vandrel::test
