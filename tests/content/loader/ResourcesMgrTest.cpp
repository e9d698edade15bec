/*
 * Drives the asset loader through its Lua and native calls against a small package, and checks
 * when receivers run, what they get and when bundles are let go. The fixture adds the assets,
 * starts the loader and puts it in a Lua global. Tests then issue loads and run frames, because
 * much of the work ends only in a later one. The last tests cover script versions, the cache guard
 * and the export list.
 */
#include "content/loader/CacheGuard.h"
#include "content/loader/ExportList.h"
#include "content/loader/PackageSetUp.h"
#include "content/package/Caskels.h"
#include "core/settings/GameSetting.h"
#include "engine/platform/Prefs.h"
#include "support/LoaderTest.h"

namespace vandrel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ResourcesMgrTest : public LoaderTest {
protected:
    ResourcesMgrTest()
    {
        content.AddAsset("Notes/a.txt", "first");
        content.AddAsset("Far/b.txt", "second");
        // The pictures are 1 and 2 pixels wide, so a width tells which one has arrived.
        content.AddAsset("UI/small.png", Picture(1, 1).EncodePng());
        content.AddAsset("UI/large.png", Picture(2, 2).EncodePng());
        // Far is a bundle of its own that must be downloaded. The second entry splits the rest by
        // folder into built-in bundles such as notes and ui.
        StartLoader(R"({"version": "1.0.1", "bundles": [
            {"folder": "Far"}, {"folder": "", "split": "folder", "builtIn": true}]})");
        Lua("loader = ResourcesMgr.Instance");
    }

    void RunUntilLua(const std::string& condition)
    {
        // The parentheses matter: without them, "count == 0" would compare the boolean from "not
        // not count" with 0. The double negation turns any Lua value into the boolean that Eval
        // expects.
        ASSERT_TRUE(RunUntil([&] { return Eval<bool>("not not (" + condition + ")"); }));
    }
};

TEST_F(ResourcesMgrTest, EveryRouteDeliversTheAssetWithItsHandle)
{
    // Far has to be downloaded first, so the synchronous load of the built-in asset overtakes it
    // and "first" stands alone in the list. Indices begin at 101, and the next asynchronous load
    // gets 102, so the synchronous one in between takes none.
    Lua(R"lua(
        got = {}
        function Keep(asset, handle) got[#got + 1] = asset.text or asset.name; last = handle end
        assert(loader:IsAssetNeedDownload("ArtResources/Far/b.txt") and loader:IsBundleNeedDownload("Far"))
        equal(loader:LoadAssetLua("ArtResources/Far/b.txt", Keep, TextAsset, 0), 101)
        loader:LoadAssetSyncLua("Assets/ArtResources/Notes/a.txt", Keep, TextAsset)
        equal(got, {"first"})
    )lua");
    RunUntilLua("got[2]");
    Lua(R"lua(
        assert(last.IsValid and not loader:IsBundleNeedDownload("far.assetbundle"))
        got = {}
        -- What is loaded already arrives within the call.
        equal(loader:LoadAssetLua("ArtResources/Far/b.txt", Keep, TextAsset, 0), 102)
        loader:LoadRawAssetLua("ArtResources/Notes/a.txt", Keep, TextAsset, 0)
        equal(got, {"second", "first"})
        loader:LoadAssetTaskAsyncLua("Notes", Keep, AssetBundle, 0)
    )lua");
    // A bundle has no text, so Keep falls back to its name.
    RunUntilLua("got[3] == 'notes.assetbundle'");
}

// The first load keeps its handle in a global, so small.png is still loaded when the four requests
// are made. Two of them are over at once: the finished asset and the name that the manifest lacks.
// The new asset and the bundle itself wait for a frame, although nothing has to be downloaded for
// them.
TEST_F(ResourcesMgrTest, OnlyWhatIsOverAlreadyArrivesWithinTheLoadCall)
{
    // A receiver that knows its request's index ran after the call had returned it.
    Lua(R"lua(
        loader:LoadAssetSyncLua("ArtResources/UI/small.png", function(_, handle) opened = handle end, Texture)
        assert(opened, "a synchronous load delivers within its call")
        heard = {}
        function Ask(name, type)
            local index
            index = loader:LoadAssetLua(name, function(asset, handle)
                heard[name] = {got = asset ~= nil, knewIndex = index ~= nil}
                if handle then handle:Release() end
            end, type, 0)
        end
        Ask("ArtResources/UI/small.png", Texture) -- loaded before
        Ask("ArtResources/UI/nowhere.png", Texture) -- not in the manifest
        Ask("ArtResources/UI/large.png", Texture) -- new, from the open bundle
        Ask("UI", AssetBundle) -- the open bundle itself
        equal(heard, {["ArtResources/UI/small.png"] = {got = true, knewIndex = false},
                      ["ArtResources/UI/nowhere.png"] = {got = false, knewIndex = false}})
    )lua");
    // The message gives the full path, with the "Assets/" that the script left out.
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("资源名:Assets/ArtResources/UI/nowhere.png\n")));
    RunFrames(1);
    Lua(R"lua(
        equal(heard["ArtResources/UI/large.png"], {got = true, knewIndex = true})
        equal(heard["UI"], {got = true, knewIndex = true})
    )lua");
}

// The outer receiver runs in the next frame, so the widths are still {1} when the script ends. It
// then adds 2, and its inner load adds 1 before returning, which makes {1, 2, 1}.
TEST_F(ResourcesMgrTest, AReceiverMayLoadAgain)
{
    Lua(R"lua(
        widths = {}
        function Keep(texture) widths[#widths + 1] = texture.width end
        loader:LoadAssetSyncLua("ArtResources/UI/small.png", Keep, Texture)
        outer = loader:LoadAssetLua("ArtResources/UI/large.png", function(texture)
            Keep(texture)
            -- What is loaded already arrives within the call, a receiver's call too.
            inner = loader:LoadAssetLua("ArtResources/UI/small.png", Keep, Texture, 0)
            equal(widths, {1, 2, 1})
        end, Texture, 0)
        equal({outer, widths}, {101, {1}})
    )lua");
    RunFrames(1);
    Lua("equal({inner, widths}, {102, {1, 2, 1}})");
}

TEST_F(ResourcesMgrTest, AFailureCallsTheScriptWithoutArgumentsAndNamesItsStage)
{
    for (const auto& [call, stage] : {std::pair("LoadAssetLua('x', Fail, AssetBundle, 7)", "AssetBundleAsync"),
                                      {"LoadAssetSyncLua('x', Fail, Sprite)", "AssetSync"},
                                      {"LoadAssetTaskAsyncLua('x', Fail)", "AssetTaskAsync"}}) {
        // The count is nil until Fail runs, so waiting for 0 also proves that it was called. The
        // '#' form of select counts nil arguments too, so Fail(nil) would give 1 and not pass.
        Lua(fmt::format("count = nil; function Fail(...) count = select('#', ...) end; loader:{}", call));
        RunUntilLua("count == 0");
        EXPECT_THAT(TakeErrors(), testing::Contains(AllOf(HasSubstr(fmt::format("\nstage:{}\n", stage)),
                                                          HasSubstr("\nstatus:Failed\n"))));
    }
}

TEST_F(ResourcesMgrTest, ACancelledLoadCallsNobodyAndIsUnloadedByTheClock)
{
    // Lua's error function serves as the receiver, so a cancelled load that still delivered would
    // raise an error.
    Lua(R"lua(
        cleanUps = 0
        loader:RegisterGCCallback(function() cleanUps = cleanUps + 1 end)
        loader.printLog = false -- the line of a cancelled load is written all the same
        loader:UnloadRequest(loader:LoadAssetLua("ArtResources/Notes/a.txt", error, TextAsset, 0))
        loader:UnloadRequest(loader:LoadAssetTaskAsyncLua("ArtResources/Notes/a.txt", error, TextAsset, 0))
        loader.UnloadDeltaTime = 170
        loader:UnloadRes()
    )lua");
    int revoked = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The two cancelled loads may end in different frames, so the matches are added up over
        // several takes of the log.
        revoked += std::ranges::count(TakeLog(), "资源已撤销加载:Assets/ArtResources/Notes/a.txt");
        return revoked == 2;
    }));
    // At 200 the bundle outlives ten frames while customUnloadState has its initial value. Once
    // that is false, the same time is enough: the bundle goes and the callback runs.
    Lua("loader.UnloadDeltaTime = 200");
    RunFrames(10);
    EXPECT_EQ(Caskels::GetBundleCount(), 1) << "the scripts pick the moment until the longer time is up";
    Lua("loader.customUnloadState = false");
    RunUntilLua("cleanUps == 1");
    EXPECT_EQ(Caskels::GetBundleCount(), 0);

    // With customUnloadState true again, 361 is enough to start a clean-up without a request.
    Lua("GameSetting.GCType = 2; loader.customUnloadState = true; loader.UnloadDeltaTime = 361");
    RunFrames();
    Lua("loader:DeepUnloadRes()"); // while the light one runs
    RunFrames(30);
    // The deep request made during the running clean-up was dropped, not queued: the count is 2
    // after 30 frames, and it takes a new request to reach 3.
    Lua("equal(cleanUps, 2); loader:DeepUnloadRes()");
    RunUntilLua("cleanUps == 3");
}

// Three loads start before any frame runs. One loses its target, one is overtaken by a newer
// request for the same image, and only the last may call back.
TEST_F(ResourcesMgrTest, OnlyTheLatestPictureReachesAnImage)
{
    const Ref<Image> image = SceneObject::New()->AddComponent<Image>();
    const Ref<RawImage> gone = SceneObject::New()->AddComponent<RawImage>();
    int calls = 0;
    const auto count = [&](const auto&, const Ref<HandleBase>&) { ++calls; };
    ResourcesMgr::Instance->LoadTextureAsync(gone, "ArtResources/UI/small.png", 0, count);
    ResourcesMgr::Instance->LoadSpriteAsync(image, "ArtResources/UI/small.png", 0, count);
    ResourcesMgr::Instance->LoadSpriteAsync(image, "ArtResources/UI/large.png", 0, count);
    DestroyNow(gone);
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
    // The wait above ends at the first callback; these frames give a late second one the chance to
    // show up.
    RunFrames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image->GetSprite()->GetRect().width, 2);
}

// The order of the checks matters, because the settings persist between them. Empty parts are
// skipped, so "a..b.c.d.e" has five. "7" leaves the second to fourth at 0 but keeps "e" from the
// text before and "8" from the first text's eighth part. An empty text sets all six to 0.
TEST_F(ResourcesMgrTest, ScriptVersionsComeFromTheManifestsText)
{
    const auto applied = [](const std::string& text) {
        PackageSetUp::ApplyScriptVersions(text);
        return GameSetting::LuaCoreVersion + GameSetting::LuaLauncherVersion + GameSetting::LuaConfigVersion +
               GameSetting::LuaModuleVersion + GameSetting::LuaConfigRoroVersion + GameSetting::LuaConfigEnglishVersion;
    };
    EXPECT_EQ(applied("1.2.3.4.5.6.7.8.9"), "123458");
    EXPECT_EQ(applied("a..b.c.d.e"), "abcde8");
    EXPECT_EQ(applied("7"), "7000e8");
    EXPECT_EQ(applied(""), "000000");
}

TEST_F(ResourcesMgrTest, TheGuardClearsTheCacheOfAnotherBuild)
{
    // Downloads the bundles, runs the guard with the given local version and reports whether Far
    // is still cached. The answer is read before the loader is started anew for the next round.
    const auto isCachedAfterGuard = [&](const std::string& localVersion) {
        Lua("done = false; ResourcesUpdateMgr.StartDelayUpdate(999999, 0, false, function(ok) done = ok end)");
        RunUntilLua("done");
        const RoutineHandle guard = ResourcesMgr::Instance->StartRoutine(
            CacheGuard::GuardCaskelCacheVersion(Caskels::GetPackage("F3_Lpn"), localVersion, "1.0.1"));
        EXPECT_TRUE(RunUntil([&] { return !guard.IsRunning(); }));
        const bool isCached = !ResourcesMgr::Instance->IsBundleNeedDownload("Far");
        StartLoader(ReadFile(content.Content() / "pack.json"));
        return isCached;
    };
    // The marker carries over from call to call. The first run clears files that have none and
    // leaves one for 1.0.1, the second finds it matching, and the third differs and writes 1.0.2.
    EXPECT_FALSE(isCachedAfterGuard("1.0.1")) << "files without a marker";
    EXPECT_TRUE(isCachedAfterGuard("1.0.1"));
    EXPECT_FALSE(isCachedAfterGuard("1.0.2"));
    EXPECT_THAT(Prefs::GetString("Caskel.CacheMarker.F3_Lpn"), testing::StartsWith("1.0.2|"));
}

TEST_F(ResourcesMgrTest, TheExportListGathersWhatIsLoaded)
{
    ExportList::isCheckRes = true;
    // The list is tidied as well as extended: names are trimmed, the blank line goes and the
    // second b is merged. The order ignores case, since b comes before C, and the asset loaded
    // twice is listed once.
    WriteFile(ExportList::FilePath(), " b \n\nC\nb\n");
    ExportList::Reload();
    Lua("for _ = 1, 2 do loader:LoadAssetLua('ArtResources/Notes/a.txt', nil) end");
    EXPECT_EQ(ReadFile(ExportList::FilePath()), "Assets/ArtResources/Notes/a.txt\nb\nC\n");
}

} // namespace
} // namespace vandrel::test
