/*
 * Packs small content folders and checks the manifest, the app folder and the served folder that
 * come out. The fixture fills its content before each test; the test adds what it needs, calls
 * Pack and reads the results back with the engine's own archive, digest and decryption code. The
 * cases cover dependencies, repeatable output, drawings that become pictures, and errors that name
 * the file at fault.
 */
#include "core/ciphers/ConfigCrypto.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Gzip.h"
#include "engine/zip/ZipArchive.h"
#include "support/EngineTest.h"
#include "support/PackedContent.h"
#include "support/Pixels.h"
#include "support/Program.h"
#include "tools/pack/ContentFiles.h"

namespace vandrel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kRedDrawing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="4" height="2" fill="#f00"/></svg>)";

// The two rules differ in split and delivery: Art gives one bundle per file name, built into the
// app, and UI gives one encrypted bundle per subfolder, which is only served.
constexpr const char* kDescription = R"({
    "version": "1.0.{content}", "encryptConfig": "whole",
    "bundles": [{"folder": "Art", "split": "file", "builtIn": true}, {"folder": "UI", "split": "folder", "encrypted": true}],
    "scripts": {"core": {"version": "3"}, "russian_config": {"version": "2"}}
})";

class Pack : public EngineTest {
protected:
    // The references form a chain across three bundles: the page names the material, and the
    // material names the icon. The function is static and takes the folder, so that a test can
    // fill a second one alike.
    static void Fill(const PackedContent& content)
    {
        content.AddAsset("Art/icon.png", "pixels");
        content.AddAsset("Art/icon.png.json", "{}");
        content.AddAsset("Art/glow.material",
                         R"({"texture": "@Assets/ArtResources/Art/icon.png", "shader": "@Shaders/UI"})");
        content.AddAsset("UI/Shop/page.template",
                         R"({"children": [{"Image": {"material": "@Assets/ArtResources/Art/glow.material"}}]})");
        content.Add("Lua/core/ui/shop.lua", "return 1");
        content.Add("Lua/russian_config/names.lua", "return 2");
        content.Add("Language/Roro.json", R"({"重试": "重試"})");
        content.Add("config.json", R"({"CDNUrl": "http://host"})");
    }

    static std::map<std::string, std::string> Hashes(const fs::path& folder)
    {
        // Keyed by relative name, so that comparing two maps also catches missing and extra files.
        std::map<std::string, std::string> hashes;
        for (const std::string& name : pack::FilesBelow(folder))
            hashes[name] = Md5HexOfFile(folder / name);
        return hashes;
    }

    Pack() { Fill(content); }

    PackedContent content;
};

TEST_F(Pack, WritesBundlesWithTheirDependencies)
{
    content.Pack(kDescription);
    const PackageManifest& manifest = content.Manifest();
    std::vector<std::string> needed;
    // The page itself refers only to the glow material. The icon's bundle is expected because the
    // material needs it, while "@Shaders/UI" adds no bundle.
    for (const int id : manifest.FindAsset("Assets/ArtResources/UI/Shop/page.template")->DependBundleIDs)
        needed.push_back(manifest.BundleList[id].BundleName);
    EXPECT_THAT(needed, ElementsAre("art/glow.assetbundle", "art/icon.assetbundle"));
    // Each script part has a fixed place: core is the first and russian_config the sixth. Parts
    // without a rule count as 0.
    EXPECT_EQ(manifest.LuaVersion, "3.0.0.0.0.2.0.0");

    const fs::path served = content.Cdn() / "Android";
    EXPECT_THAT(ZipArchive::OpenFile(content.App() / "assets" / content.Bundle("art/icon").FileName)->Names(),
                ElementsAre("Assets/ArtResources/Art/icon.png", "Assets/ArtResources/Art/icon.png.json"));
    // Script names start below the folder of their part, so "core/" is not in the entry.
    EXPECT_THAT(ZipArchive::OpenFile(served / content.Bundle("lua/lua_core_3").FileName)->Names(),
                ElementsAre("ui/shop.lua"));
    const PackageBundle& shop = content.Bundle("ui/shop");
    // The hash is taken over the bytes as served, after encryption, which is also why the file
    // does not open as an archive.
    EXPECT_EQ(Md5HexOfFile(served / shop.FileName), shop.FileHash);
    EXPECT_THROW(ZipArchive::OpenFile(served / shop.FileName), Error);
    EXPECT_FALSE(IsFile(content.App() / "assets" / shop.FileName));

    // The JSON is printed anew before it is compressed, so the space after the colon is gone.
    EXPECT_EQ(Gunzip(ReadFile(served / "Language/Roro.bytes")), R"({"重试":"重試"})");
    const std::string config = ReadFile(content.App() / "assets/config/config.json");
    EXPECT_TRUE(ConfigCrypto::IsEncryptedConfig(config));
    EXPECT_THAT(ConfigCrypto::DecryptConfigText(config), HasSubstr("http://host"));
}

TEST_F(Pack, OnlyWhatHasChangedGetsANewHash)
{
    PackedContent again;
    Fill(again);
    // The content is the same and only the write time differs, so this fails if file times find
    // their way into an archive or a hash.
    fs::last_write_time(again.Content() / "Lua/core/ui/shop.lua",
                        fs::file_time_type::clock::now() - std::chrono::hours(100));
    content.Pack(kDescription);
    again.Pack(kDescription);
    EXPECT_EQ(Hashes(again.App()), Hashes(content.App()));
    EXPECT_EQ(Hashes(again.Cdn()), Hashes(content.Cdn()));

    again.AddAsset("Art/icon.png", "other pixels");
    again.Pack(kDescription);
    EXPECT_NE(again.Manifest().PackageVersion, content.Manifest().PackageVersion);
    // The shop bundle depends on the icon's, but its own bytes have not changed, so its hash must
    // not either.
    EXPECT_EQ(again.Bundle("ui/shop").FileHash, content.Bundle("ui/shop").FileHash);
    const std::string oldIcon = content.Bundle("art/icon").FileName;
    // Packing again clears the outdated bundle from the app but keeps it among the served files,
    // where an earlier manifest still names it.
    EXPECT_FALSE(IsFile(again.App() / "assets" / oldIcon));
    EXPECT_TRUE(IsFile(again.Cdn() / "Android" / oldIcon));
}

TEST_F(Pack, PacksDrawingsAsPictures)
{
    content.AddAsset("Art/flag.svg", kRedDrawing);
    // The sidecar and the material both use the name of the picture that the drawing becomes; no
    // flag.png exists in the content folder.
    content.AddAsset("Art/flag.png.json", "{}");
    content.AddAsset("UI/Flag/flag.material", R"({"texture": "@Assets/ArtResources/Art/flag.png"})");
    content.Add("Served/loading/banner.svg", kRedDrawing);
    content.Pack(kDescription);

    const auto flag = ZipArchive::OpenFile(content.App() / "assets" / content.Bundle("art/flag").FileName);
    EXPECT_THAT(flag->Names(),
                ElementsAre("Assets/ArtResources/Art/flag.png", "Assets/ArtResources/Art/flag.png.json"));
    const Picture picture = Picture::Decode(flag->Read("Assets/ArtResources/Art/flag.png"));
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(4, 2));
    // The last pixel of a picture of 4 by 2, so the drawing must fill the whole area.
    EXPECT_THAT(picture.Get(3, 1), IsColor({1, 0, 0}));
    EXPECT_THAT(content.Manifest().FindAsset("Assets/ArtResources/UI/Flag/flag.material")->DependBundleIDs,
                Contains(content.Manifest().FindAsset("Assets/ArtResources/Art/flag.png")->BundleID));
    // A served drawing is converted as well, though it is in no bundle.
    EXPECT_THAT(ReadPicture(content.Cdn() / "Android/loading/banner.png").Get(0, 0), IsColor({1, 0, 0}));
}

TEST_F(Pack, NamesTheFileAtFault)
{
    // Each row holds the file to add, its bytes and part of the expected message. The first three
    // rows are references that lead to no asset, each for a different reason: no file, another
    // case, and a sidecar.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Assets/ArtResources/UI/bad.template", R"({"a": "@Assets/ArtResources/gone.png"})",
         "holds neither that file nor the drawing Assets/ArtResources/gone.svg"},
        {"Assets/ArtResources/UI/bad.template", R"({"a": "@Assets/ArtResources/Art/Icon.png"})", "differ in case"},
        {"Assets/ArtResources/UI/bad.template", R"({"a": "@Assets/ArtResources/Art/icon.png.json"})",
         "no asset but the sidecar of Assets/ArtResources/Art/icon.png"},
        {"Assets/ArtResources/Art/icon.svg", kRedDrawing, "would both be packed as Art/icon.png"},
        {"Assets/ArtResources/Art/torn.svg", "<svg", "cannot rasterise"},
        {"Assets/ArtResources/UI/bad.template", "{\n oops", "line 2"},
        {"Assets/ArtResources/Sounds/ding.wav", "", "no rule"},
        {"Assets/stray.txt", "", "must lie below"},
        {"Lua/module/game.lua", "", "no entry"},
        {"Language/English.json", R"({"a": []})", "expected"},
    };
    for (const auto& [name, bytes, message] : cases) {
        content.Add(name, bytes);
        EXPECT_THAT([&] { content.Pack(kDescription); }, testing::AllOf(FailsWith(name), FailsWith(message)));
        // Removed again, so that the next row fails through its own fault and not through this
        // one.
        fs::remove(content.Content() / name);
    }

    // The misspelt key goes through the real program, to check that the failure also reaches the
    // log and the exit code.
    content.Add("pack.json", R"({"version": "1", "bundels": []})");
    const ProgramResult run =
        Program("vandrel-pack", {"--content", content.Content(), "--settings", BuildSettingsFile(), "--app",
                                 content.App(), "--cdn", content.Cdn()})
            .Wait();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.log, testing::AllOf(HasSubstr("pack.json"), HasSubstr("bundels")));
}

} // namespace
} // namespace vandrel::test
