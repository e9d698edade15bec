/*
 * Drives asset and bundle loads through the Caskels calls against a packed package and a local
 * HTTP server, then tests the operation list beneath them. A loading test usually calls Start,
 * asks for a handle, and steps frames until the handle is done, looking at its result, the
 * reference counts, the cache folders and the log. Server replies that stall hold a download half
 * way, so that what happens meanwhile can be seen. The last tests run bare operations, where the
 * order of letters in a string shows when each one was advanced.
 */
#include "content/package/PackageFixture.h"
#include "content/package/operations/OperationSystem.h"
#include "content/package/operations/Waits.h"
#include "engine/base/FrameLoop.h"

#include <thread>

namespace vandrel::test {
namespace {

using Loading = PackageFixture;

TEST_F(Loading, EveryRoadDeliversItsAsset)
{
    // Three rounds: asynchronous loads with the second stage synchronous and then asynchronous,
    // and synchronous loads. The cache is emptied before each round, so that no round finds what
    // an earlier one stored.
    for (const auto& [load, isSecondLoadingAsync] : {std::pair{&Load, false}, {&Load, true}, {&LoadNow, true}}) {
        fs::remove_all(CacheRoot());
        Start();
        Caskels::AsynSecondLoading = isSecondLoadingAsync;
        for (const std::string name : {"inside", "sealed", "spare", "page"}) {
            const Ref<AssetHandle> handle = load(name);
            // No frame has run since the call, so only a synchronous load may be done here.
            EXPECT_EQ(handle->IsDone(), load == &LoadNow);
            EXPECT_EQ(TextOf(handle), name + " text");
            // A built-in bundle also reports its whole file size as downloaded, though nothing
            // came over the network.
            EXPECT_EQ(handle->GetDownloadStatus().DownloadedBytes, content.Bundle(name).FileSize);
        }
        // Of the two built-in bundles, only the encrypted one is unpacked into a cache folder; the
        // plain one leaves nothing there.
        EXPECT_TRUE(IsFile(CacheFolder("sealed", "UnpackBundleFiles") / "__data"));
        EXPECT_FALSE(IsFolder(CacheFolder("inside", "UnpackBundleFiles")));
    }
    EXPECT_EQ(server.Count(Target("sealed")), 0);
    // The match is exact: over all three rounds, each of the two bundles is reported once.
    EXPECT_THAT(TakeErrors(), ElementsAre("Try load bundle spare.assetbundle from remote !",
                                          "Try load bundle page.assetbundle from remote !"));
    // A synchronous load blocks from its first step, rather than on a worker that it began.
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains(HasSubstr("Suspend the main thread"))));
}

// Two loads of one asset share it: the asset counts 2 references, while its bundle and the bundle
// it depends on count 1 each.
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
    // The second handle still holds the asset, so even an argument of 10 must not unload it.
    Finish(package->UnloadUnusedAssetsAsync(10));
    EXPECT_EQ(page->Name(), "Page");
    second->Release();
    // One pass frees one layer. The page bundle goes first, and only then is art without a user,
    // so the count falls from 2 to 1 to 0.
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
    // Only page was asked for by name; art is on disk because the load fetched what page depends
    // on.
    EXPECT_FALSE(IsMissing("art"));

    const Ref<AssetBundle> bundle = handle->AssetBundleObj();
    Caskels::Destroy();
    // Destroying the package ends the bundle even while a handle and a reference to it are still
    // held.
    EXPECT_FALSE(bundle);
}

// Bad requests come back as handles that carry an error, not as exceptions. The first three steps
// go through the states of the client: no package, a package without a manifest, and a manifest in
// use.
TEST_F(Loading, BadRequestsGiveFailedHandles)
{
    EXPECT_THAT(Load("art")->LastError(), HasSubstr("no default package"));
    Initialize();
    EXPECT_EQ(Load("art")->LastError(), "Can not found active package manifest !");
    Start();
    EXPECT_EQ(Caskels::LoadAssetbundleSync("nope")->LastError(), "The BundleName is invalid : nope");
    // The path is valid and its bundle opens, but the asset there is a text and not a SceneObject.
    EXPECT_EQ(Caskels::LoadAssetSync(PathOf("inside"), &TypeOf<SceneObject>())->LastError(),
              "Failed to load asset : " + PathOf("inside") +
                  " AssetType : SceneObject AssetBundle : inside.assetbundle");

    const Ref<AssetHandle> handle = Load("nope");
    int calls = 0;
    handle->Completed([&](const Ref<HandleBase>& done) { calls += done->Status() == EOperationStatus::Failed; });
    // No frame runs between the two lines, so a callback added to a finished handle is called
    // within Completed itself.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle->GetDownloadStatus().IsDone);
    EXPECT_THAT(TakeErrors(), testing::Contains("Failed to load asset ! The location is invalid : " + PathOf("nope")));

    TakeLog();
    handle->Release();
    // A second release does nothing, which is why the log holds a single message. Using the handle
    // afterwards does throw.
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
    // This handle is older than the one that releases it and is for the same asset. Its callback
    // would fail the test if it ran, so the release must take effect before its turn comes.
    released->Completed([&](const Ref<HandleBase>&) { FAIL(); });
    // The stalled download is still under way when the package is destroyed, and its callback must
    // not run either.
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 10});
    Load("art")->Completed([&](const Ref<HandleBase>&) { FAIL(); });
    EXPECT_TRUE(RunUntil([&] { return calls == 1; }));
    Start();
    EXPECT_EQ(TextOf(Load("inside")), "inside text");
}

TEST_F(Loading, TheLimitHoldsBackAllButSynchronousLoads)
{
    // Has to be set before Start, which passes the parameters on to the package.
    parameters.BundleLoadingMaxConcurrency = 1;
    Start();
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 5000});
    const Ref<AssetHandle> slow = Load("art"), held = Load("inside");
    // The only slot is now taken by a download stuck at 5000 bytes. The other load needs no
    // network, yet it waits for the slot all the same.
    ASSERT_TRUE(RunUntil([&] { return slow->GetDownloadStatus().DownloadedBytes == 5000; }));
    RunFrames(5);
    EXPECT_FALSE(held->IsDone());
    // A synchronous load cannot wait for a slot that frees itself only in later frames, so it
    // passes the limit.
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
    // The failure is not remembered: the same asset, asked for again, is fetched anew.
    EXPECT_EQ(TextOf(Load("art")), "art text");
}

TEST_F(Loading, ScriptsWorkWithHandles)
{
    Start();
    server.Reply(Target("art"), {.body = Served("art"), .stallAfter = 10}); // until the handle has been looked at
    SetGlobal("handle", Load("art"));
    // Loaded synchronously, so that the script can use the bundle at once.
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
    server.Resume();
    // The routine sets this only after the handle's task completes, by which time the callback
    // must have set its result too.
    ASSERT_TRUE(RunUntil([&] { return Eval<bool>("awaited == true"); }));
    Lua(R"(
        equal(result, "art text mine")
        equal({handle.Status, handle.Progress, handle.LastError}, {2, 1, ""})
        handle:Release()
        equal(handle.IsValid, false)
    )");
}

TEST_F(Loading, ALoadBeginsWhenItIsAsked)
{
    Start();
    ASSERT_EQ(Download(), "");
    // The first run filled the cache. This one is a new client that finds the bundles on disk.
    Start();
    // The loop below takes a finished wait to mean that this load's worker is done, so nothing
    // else may be pending now.
    ASSERT_FALSE(FrameLoop::IsWaitingForOutside());
    const Ref<AssetHandle> cached = Load("art");
    EXPECT_FALSE(cached->IsDone());
    // The bundle is being opened on a worker that the call began. Once that is done, with no frame run since, one
    // frame brings the asset: a worker begun in that frame could not.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // Sleeps without running frames, so any progress comes from the worker alone. The time limit
    // keeps a stuck worker from hanging the test.
    while (FrameLoop::IsWaitingForOutside() && std::chrono::steady_clock::now() < patience)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames(1);
    EXPECT_TRUE(cached->IsDone());
    // Another asset of the open bundle is taken in the next update of the list, not within the call.
    const Ref<AssetHandle> opened = Caskels::LoadAssetAsync("Assets/ArtResources/art/noise.bytes", nullptr);
    EXPECT_FALSE(opened->IsDone());
    OperationSystem::Update();
    EXPECT_TRUE(opened->IsDone());
}

// These record their name whenever they are advanced, and end only when they are told.
struct Recorder {
    // StartOperation advances the operation once before it returns, so the name is recorded right
    // away. The priority is set first, since it decides the place in the list. The callback keeps
    // a pointer to this recorder, so tests whose operations never end call DestroyAll before the
    // recorder goes.
    Ref<Operation<>> Start(char name, uint32_t priority = 0, bool ends = false)
    {
        // The comma appends the name and then returns ends, which tells whether the operation is
        // finished.
        const Ref<Operation<>> operation = Until([this, name, ends] { return order += name, ends; });
        operation->Priority = priority;
        return OperationSystem::StartOperation("", operation);
    }
    // Empties the record, so each check sees only what ran since the one before.
    std::string Take() { return std::exchange(order, ""); }

    std::string order;
};

TEST_F(Loading, OperationsStartAtOnceAndThenRunInOrderOfPriority)
{
    Recorder recorder;
    // 0x80000000 must come out highest. Compared as a signed number it would be negative and come
    // last.
    for (const auto& [name, priority] : {std::pair{'a', 0u}, {'b', 0x80000000u}, {'c', 7u}})
        recorder.Start(name, priority);
    EXPECT_EQ(recorder.Take(), "abc");
    OperationSystem::Update();
    EXPECT_EQ(recorder.Take(), "bca");

    recorder.Start('d');
    recorder.Start('e');
    EXPECT_EQ(recorder.Take(), "de");
    OperationSystem::Update();
    // Equal priorities keep the order in which they were started: a, then d and e.
    EXPECT_EQ(recorder.Take(), "bcade");
    OperationSystem::DestroyAll();
}

TEST_F(Loading, WhatAStartOrAnUpdateStartsJoinsTheListAfterIt)
{
    Recorder recorder;
    const Ref<Operation<>> ending = Until([&] { return recorder.order += 'a', true; });
    // The operation ends in its very first step, and its callback starts another from within
    // StartOperation.
    ending->Completed([&](AsyncOperationBase&) { recorder.Start('b'); });
    OperationSystem::StartOperation("", ending);
    EXPECT_EQ(recorder.Take(), "ab");

    int calls = 0;
    OperationSystem::StartOperation("", Until([&] {
                                        recorder.order += 'c';
                                        // The second call comes during the first update. The new
                                        // operation records itself at once, giving "bcd", and its
                                        // priority of 1 puts it in front only from the next update
                                        // on: "dbc".
                                        if (++calls == 2)
                                            recorder.Start('d', 1);
                                        return false;
                                    }));
    EXPECT_EQ(recorder.Take(), "c");
    OperationSystem::Update();
    EXPECT_EQ(recorder.Take(), "bcd");
    OperationSystem::Update();
    EXPECT_EQ(recorder.Take(), "dbc");
    OperationSystem::DestroyAll();
}

TEST_F(Loading, AWaitInsideAWaitForTheSameOperationSharesItsRounds)
{
    int rounds = 0;
    // Declared before it is assigned, so that the callback can name it. It is captured by
    // reference, so the operation does not keep itself alive.
    Ref<Operation<>> operation;
    operation = Until([&] {
        ++rounds;
        operation->WaitForAsyncComplete();
        return false;
    });
    operation->WaitForAsyncComplete();
    // The nested waits draw on one budget of 1000 rounds and log one failure between them. With a
    // budget for each wait, the count would pass 1000.
    EXPECT_EQ(rounds, 1000);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to wait for async complete !")));
}

} // namespace
} // namespace vandrel::test
