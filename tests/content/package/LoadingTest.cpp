#include "content/package/PackageFixture.h"
#include "content/package/operations/OperationSystem.h"
#include "content/package/operations/Waits.h"

namespace vandrel::test {
namespace {

using Loading = PackageFixture;

TEST_F(Loading, EveryRoadDeliversItsAsset)
{
    for (const auto& [load, isSecondLoadingAsync] : {std::pair{&Load, false}, {&Load, true}, {&LoadNow, true}}) {
        fs::remove_all(CacheRoot());
        Start();
        Caskels::AsynSecondLoading = isSecondLoadingAsync;
        for (const std::string name : {"inside", "sealed", "spare", "page"}) {
            const Ref<AssetHandle> handle = load(name);
            EXPECT_EQ(handle->IsDone(), load == &LoadNow);
            EXPECT_EQ(TextOf(handle), name + " text");
            EXPECT_EQ(handle->GetDownloadStatus().DownloadedBytes, content.Bundle(name).FileSize);
        }
        EXPECT_TRUE(IsFile(CacheFolder("sealed", "UnpackBundleFiles") / "__data"));
        EXPECT_FALSE(IsFolder(CacheFolder("inside", "UnpackBundleFiles")));
    }
    EXPECT_EQ(server.Count(Target("sealed")), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Try load bundle spare.assetbundle from remote !",
                                          "Try load bundle page.assetbundle from remote !"));
}

TEST_F(Loading, DependenciesAreOpenedAndUnloadedLast)
{
    Start();
    const auto load = [] {
        return Caskels::LoadAssetAsync("Assets/ArtResources/page/page.template", &TypeOf<SceneObject>());
    };
    const Ref<AssetHandle> first = load(), second = load();
    ASSERT_EQ(Finish(first), "");
    const Ref<Object> page = second->AssetObject();
    EXPECT_THAT(Caskels::GetAllBundleInfos(),
                ElementsAre("Package Name: F3_Lpn\n  Bundle Name: page.assetbundle, RefCount: 1\n  Bundle Name: "
                            "art.assetbundle, RefCount: 1\n"));
    EXPECT_THAT(Caskels::GetAllAssetInfos(), ElementsAre(HasSubstr("page.template, RefCount: 2, Memory Size: ")));

    first->Release();
    Finish(package->UnloadUnusedAssetsAsync(10));
    EXPECT_EQ(page->Name(), "Page");
    second->Release();
    for (const int bundlesLeft : {1, 0}) {
        Finish(package->UnloadUnusedAssetsAsync(1));
        EXPECT_EQ(Caskels::GetBundleCount(), bundlesLeft);
    }
    EXPECT_FALSE(page);
    EXPECT_EQ(Caskels::GetAssetCount(), 0);
}

TEST_F(Loading, ABundleLevelLoadBringsTheBundlesDependencies)
{
    Start();
    EXPECT_TRUE(Caskels::IsBundleNeedDownloadFromRemote("page.assetbundle"));
    const Ref<AssetBundleHandle> handle = Caskels::LoadAssetbundleAsync("page.assetbundle");
    ASSERT_EQ(Finish(handle), "");
    EXPECT_TRUE(handle->AssetBundleObj()->Load<SceneObject>("Assets/ArtResources/page/page.template"));
    EXPECT_FALSE(IsMissing("art"));

    const Ref<AssetBundle> bundle = handle->AssetBundleObj();
    Caskels::Destroy();
    EXPECT_FALSE(bundle);
}

TEST_F(Loading, BadRequestsGiveFailedHandles)
{
    EXPECT_THAT(Load("art")->LastError(), HasSubstr("no default package"));
    Initialize();
    EXPECT_EQ(Load("art")->LastError(), "Can not found active package manifest !");
    Start();
    EXPECT_EQ(Caskels::LoadAssetbundleSync("nope")->LastError(), "The BundleName is invalid : nope");
    EXPECT_EQ(Caskels::LoadAssetSync(PathOf("inside"), &TypeOf<SceneObject>())->LastError(),
              "Failed to load asset : " + PathOf("inside") +
                  " AssetType : SceneObject AssetBundle : inside.assetbundle");

    const Ref<AssetHandle> handle = Load("nope");
    int calls = 0;
    handle->Completed([&](const Ref<HandleBase>& done) { calls += done->Status() == EOperationStatus::Failed; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle->GetDownloadStatus().IsDone);
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to load asset ! The location is invalid : " + PathOf("nope")));

    TakeLog();
    handle->Release();
    handle->Release();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Operation handle is released : ")));
    EXPECT_THAT([&] { handle->Completed({}); }, FailsWith("AssetHandle is invalid"));
}

TEST_F(Loading, ACompletionMayReleaseOtherHandlesOrEndThePackage)
{
    Start();
    const Ref<AssetHandle> released = Load("inside");
    int calls = 0;
    Load("inside")->Completed([&](const Ref<HandleBase>&) {
        ++calls;
        released->Release();
        Caskels::Destroy();
    });
    released->Completed([&](const Ref<HandleBase>&) { FAIL(); });
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 10});
    Load("art")->Completed([&](const Ref<HandleBase>&) { FAIL(); });
    EXPECT_TRUE(RunUntil([&] { return calls == 1; }));
    Start();
    EXPECT_EQ(TextOf(Load("inside")), "inside text");
}

TEST_F(Loading, TheLimitHoldsBackAllButSynchronousLoads)
{
    parameters.BundleLoadingMaxConcurrency = 1;
    Start();
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 5000});
    const Ref<AssetHandle> slow = Load("art"), held = Load("inside");
    ASSERT_TRUE(RunUntil([&] { return slow->GetDownloadStatus().DownloadedBytes == 5000; }));
    RunFrames(5);
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(TextOf(LoadNow("sealed")), "sealed text");
    server.Resume();
    EXPECT_EQ(TextOf(held), "inside text");
}

TEST_F(Loading, ASynchronousLoadFromABrokenServerFailsAndTheNextTriesAfresh)
{
    Start();
    server.Reply(Target("art"), {.status = 500});
    EXPECT_EQ(LoadNow("art")->LastError(), "Operation AssetProvider failed to wait for async complete !");
    TakeErrors();
    server.Reply(Target("art"), {.body = Served("art")});
    EXPECT_EQ(TextOf(Load("art")), "art text");
}

TEST_F(Loading, ScriptsWorkWithHandles)
{
    Start();
    SetGlobal("handle", Load("art"));
    SetGlobal("bundleHandle", Caskels::LoadAssetbundleSync("inside.assetbundle"));
    Lua(R"(
        equal(handle.Status, EOperationStatus.Processing)
        equal(handle:GetAssetInfo().AssetPath, "Assets/ArtResources/art/a.txt")
        equal(handle:GetDownloadStatus().IsDone, false)
        handle:SetCallbackArgs("mine")
        handle:Completed(function(done) result = done.AssetObject.text .. " " .. done:GetCallBackArgs() end)
        Routine.Start(function()
            while not handle.Task.IsCompleted do Routine.NextFrame() end
            awaited = true
        end)

        local bundle = bundleHandle.AssetBundleObj
        equal(bundle.name, "inside.assetbundle")
        equal(bundle:GetMainAsset().text, "inside text")
        equal(bundle:GetMainAsset(Sprite), nil)
        equal(bundle:LoadAsset(bundle:GetAllAssetNames()[1], TextAsset), bundle:GetMainAsset())
    )");
    ASSERT_TRUE(RunUntil([&] { return Eval<bool>("awaited == true"); }));
    Lua(R"(
        equal(result, "art text mine")
        equal({handle.Status, handle.Progress, handle.LastError}, {2, 1, ""})
        handle:Release()
        equal(handle.IsValid, false)
    )");
}

TEST_F(Loading, OperationsRunInOrderOfPriority)
{
    std::string order;
    for (const auto& [name, priority] : {std::pair{'a', 0u}, {'b', 0x80000000u}, {'c', 7u}})
        OperationSystem::StartOperation("", Until([&order, name = name] { return order += name, true; }))->Priority =
            priority;
    OperationSystem::Update();
    EXPECT_EQ(order, "bca");
}

} // namespace
} // namespace vandrel::test
