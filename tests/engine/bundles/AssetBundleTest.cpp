/*
 * Checks that bundles hand out assets by path and type and release them as told, and that a
 * damaged archive does not pass off wrong content.
 */
#include "engine/bundles/AssetBundle.h"

#include "engine/assets/TextAsset.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"

namespace vandrel::test {
namespace {

using Bundles = EngineTest;

TEST_F(Bundles, UnloadingTakesTheAssetsAlongOnlyWhenAsked)
{
    WriteFile(folder / "bundle", ZipArchive::Build({{"ui/shop.lua", "return 1"}}));
    for (const bool destroyAssets : {false, true}) {
        const Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(folder / "bundle");
        const Ref<TextAsset> asset = bundle->Load<TextAsset>("ui/shop.lua");
        EXPECT_EQ(asset->Bytes(), "return 1");
        // The entry exists but is text, and a request for another type gives null.
        EXPECT_FALSE(bundle->Load<SceneObject>("ui/shop.lua"));
        bundle->Unload(destroyAssets);
        EXPECT_FALSE(bundle);
        EXPECT_EQ(asset.IsDestroyed(), destroyAssets);
    }
    EXPECT_FALSE(AssetBundle::LoadFromFile(folder / "missing"));
}

// Some bytes, the dates for one, do not matter. No change may give other content.
TEST(ZipArchive, DamageIsAnErrorOrHarmless)
{
    // Padded to 500 with spaces in front, so content lost at the end would show.
    const std::string content = fmt::format("{:>500}", "a tail");
    const std::string good = ZipArchive::Build({{"entry", content}});
    // A ZIP's directory stands at its end, so a cut archive must already fail to open.
    for (const std::string& bytes : Truncations(good))
        ASSERT_THROW(ZipArchive::OpenMemory(bytes), Error);
    for (const std::string& bytes : Changes(good)) {
        try {
            ASSERT_EQ(ZipArchive::OpenMemory(bytes)->Read("entry"), content);
        } catch (const Error&) {
        }
    }
}

} // namespace
} // namespace vandrel::test
