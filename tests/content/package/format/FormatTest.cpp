/*
 * Checks the binary manifest and the catalog of built-in files, both for what is read from good
 * bytes and for how bad bytes are refused. Fields describes a small valid manifest, ManifestBytes
 * turns it into bytes and Read parses them, so a test names only the fields that it changes. The
 * last test cuts and alters valid files of both formats, where an Error is the only exception
 * allowed.
 */
#include "content/package/format/BuildinCatalog.h"
#include "content/package/format/ManifestCodec.h"
#include "engine/base/Bytes.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"

namespace vandrel::test {
namespace {

// The defaults make a valid manifest with one asset in one bundle, so the single changed field is
// the cause of any error.
struct Fields {
    uint32_t signature = 0x0043534B;
    std::string version = "2.3.1";
    int nameStyle = 2;
    int bundleID = 0;
    int assetPrefix = 0;
    std::string hash = "ab12";
    std::string bundlePrefix = "ui/";
    std::vector<std::string> tags = {"5", "2"};
};

// Written field by field, so that the reader is held to the format and not to our own writer.
std::string ManifestBytes(const Fields& fields)
{
    ByteWriter out;
    // The fold over the comma writes the values from left to right, four bytes each. Counts take
    // two bytes, and mixing the two up would shift all that follows.
    const auto ints = [&](auto... values) { (out.Write<int32_t>(values), ...); };
    const auto texts = [&](auto... values) { (out.Text(values), ...); };
    const auto count = [&](int value) { out.Write<int16_t>(value); };

    out.Write<uint32_t>(fields.signature);
    texts(fields.version, "1.2.3.4"), ints(fields.nameStyle, 2), texts("pipeline", "Pkg", "1.0.7", "");
    ints(1), texts("UI/"), count(1), texts(".png");
    ints(1, fields.bundleID), count(0), texts("icon"), ints(fields.assetPrefix), count(0);
    ints(1), count(static_cast<int>(fields.tags.size()));
    for (const std::string& tag : fields.tags)
        texts(tag);
    ints(1), texts(fields.bundlePrefix), count(1), texts(".bundle");
    ints(1), texts(fields.hash), out.Write<int64_t>(99), out.Write<uint8_t>(1), count(0), ints(0), texts("icons"),
        ints(0), count(0);
    return out.Written();
}

PackageManifest Read(const Fields& fields)
{
    return ManifestCodec::Read(ManifestBytes(fields));
}

TEST(Manifest, ReadsAndWritesTheFormat)
{
    const PackageManifest manifest = Read({.tags = {"2", "5"}});
    EXPECT_EQ(manifest.LuaVersion, "1.2.3.4");
    // The path is put together from the root folder, the prefix "UI/", the name "icon" and the
    // extension ".png". Case matters in the lookup.
    EXPECT_TRUE(manifest.FindAsset("Assets/ArtResources/UI/icon.png"));
    EXPECT_FALSE(manifest.FindAsset("Assets/ArtResources/ui/icon.png"));
    EXPECT_EQ(manifest.FindBundle("ui/icons.bundle")->FileName, "ui/icons_ab12.bundle");
    EXPECT_EQ(ManifestCodec::Write(manifest), ManifestBytes({.tags = {"2", "5"}}));

    // Style 1 names the file by its hash alone, while style 2 above puts the bundle's name before
    // it.
    EXPECT_EQ(Read({.nameStyle = 1}).BundleList[0].FileName, "ab12.bundle");
    // There is one prefix, at index 0. Both -1 and the index just past the end mean no prefix,
    // while -2 is an error, as a later test shows.
    for (const int none : {-1, 1})
        EXPECT_EQ(Read({.assetPrefix = none}).AssetList[0].AssetPath, "Assets/ArtResources/icon.png");
}

TEST(Manifest, ABundlesLevelIsItsSmallestNumericTag)
{
    // Tags that are not numbers are passed over, and so is one too large for an int. With no
    // number left the level is 999999. Negative levels count.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{"5", "2"}, 2}, {{"a", "7"}, 7}, {{}, 999999}, {{"-3"}, -3}, {{"99999999999"}, 999999}};
    for (const auto& [tags, level] : cases)
        EXPECT_EQ(Read({.tags = tags}).BundleList[0].GetMinTagLv(), level);
}

TEST(Manifest, SaysWhatIsWrong)
{
    // Hash and prefix become part of a file name, so values that could lead out of the folder are
    // refused, as is an empty hash.
    const std::pair<Fields, const char*> cases[] = {
        {{.signature = 1}, "The manifest file format is invalid !"},
        {{.version = "2.3.0"}, "The manifest file version are not compatible : 2.3.0 != 2.3.1"},
        {{.nameStyle = 0}, "Invalid name style : 0"},
        {{.bundleID = 1}, "Invalid bundle id : 1 Asset path : Assets/ArtResources/UI/icon.png"},
        {{.assetPrefix = -2}, "out of range"},
        {{.hash = "a/../../b"}, "Invalid bundle hash"},
        {{.hash = "..ab"}, "Invalid bundle hash"},
        {{.hash = ""}, "Invalid bundle hash"},
        {{.bundlePrefix = "../"}, "Invalid bundle name"},
        {{.bundlePrefix = "/etc/"}, "Invalid bundle name"},
    };
    for (const auto& [fields, message] : cases)
        EXPECT_THAT([&] { Read(fields); }, FailsWith(message));
}

// Inside its bundle a file is guarded by a CRC. On its own a changed byte may well be another valid file.
TEST(Formats, DamageIsAnErrorAndNeverACrash)
{
    const BuildinCatalog catalog{"Pkg", "1", {{"ab12", "ui/icons.bundle"}}};
    EXPECT_EQ(BuildinCatalog::ReadBundle(catalog.WriteBundle()).Files[0].FileName(), "ui/icons_ab12.bundle");

    const std::pair<std::string, std::function<void(std::string_view)>> formats[] = {
        {ManifestBytes({}), ManifestCodec::Read}, {catalog.Write(), BuildinCatalog::Read}};
    for (const auto& [good, read] : formats) {
        // A shortened file must always be refused, whatever the place of the cut.
        for (const std::string& bytes : Truncations(good))
            ASSERT_THROW(read(bytes), Error);
        // A changed byte may still parse, so both outcomes pass. Any exception other than Error
        // leaves the loop and fails the test.
        for (const std::string& bytes : Changes(good)) {
            try {
                read(bytes);
            } catch (const Error&) {
            }
        }
    }
}

} // namespace
} // namespace vandrel::test
