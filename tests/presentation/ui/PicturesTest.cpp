/*
 * Exercises asynchronous picture loading, sprite animation and atlas lookup, largely through
 * scripts. One fixture serves a loader from generated pictures, waits for its completion callback
 * and counts the assets still held, so that a leak shows up as a number. The other steps time
 * frame by frame and records the names of the sprites shown, which turns an animation into a
 * string to compare.
 */
#include "WidgetTest.h"
#include "content/package/Caskels.h"
#include "core/localisation/Lang.h"
#include "core/settings/GameSetting.h"
#include "presentation/ui/pictures/ImgLoader.h"
#include "presentation/ui/pictures/UIAtlas.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class ImgLoaderTest : public WidgetTest {
protected:
    ImgLoaderTest()
    {
        // Red has its own size, 40 by 20, to tell it from the 8 by 8 default, and an English
        // variant in blue, which green lacks.
        AddPicture("UI/red.png", kRed, 40, 20);
        AddPicture("UI/green.png", kGreen);
        AddPicture("Language/en/UI/red.png", kBlue);
        StartLoader();
        Show(R"({"name": "Icon", "Image": {}})");
        Lua(R"lua(
            red, green = "ArtResources/UI/red.png", "ArtResources/UI/green.png"
            image = the("Icon", Image)
            loader = ImgLoader.Get(image)
            function notePicture(picture) note(picture and picture.name or "nothing")() end
        )lua");
    }

    void Settle()
    {
        // Completion clears finishCb, so a test must set it before the load; with none set this
        // returns at once. A timeout ends just this function, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !Eval<bool>("loader.finishCb ~= nil"); }));
    }

    // How many assets somebody still holds.
    int HeldAssets()
    {
        const auto unload = Caskels::GetAllPackages().front()->UnloadUnusedAssetsAsync();
        EXPECT_TRUE(RunUntil([&] { return unload->IsDone(); }));
        return Caskels::GetAssetCount();
    }
};

TEST_F(ImgLoaderTest, ShowsTheLastPathAndCallsBackOnce)
{
    // Three assignments in one call make one completion: green is overtaken, and the repeated red
    // adds nothing. The image stays disabled while the load runs.
    Lua(R"lua(
        loader.autoSize, loader.finishCb, loader.nativeFinishCb = true, notePicture, note("native")
        loader.Url = green loader.Url = red loader.Url = red
        assert(not image.enabled)
    )lua");
    Settle();
    RunFrames(5);
    EXPECT_EQ(TakeHeard(), "red native");
    EXPECT_THAT(PixelAt(360, 640), IsColor(kRed));
    EXPECT_EQ(The<UiRect>("Icon")->Size(), Vector2(40, 20));
    EXPECT_EQ(HeldAssets(), 1);

    // Red is already shown, so the callback comes within the assignment, without Settle. The first
    // assignment uses it up, hence one name for two.
    Lua("loader.finishCb = notePicture loader.Url = red loader.Url = red");
    EXPECT_EQ(TakeHeard(), "red");
    Lua("Object.DestroyNow(loader)");
    EXPECT_EQ(HeldAssets(), 0);
}

TEST_F(ImgLoaderTest, TheEmptyPathClearsItEvenWhileALoadIsUnderWay)
{
    Lua(R"lua(
        loader.emptyType = ImgLoader.EmptyType.Transparent
        loader.finishCb = notePicture
        loader.Url = red loader.Url = ""
    )lua");
    // The cleared loader gives no callback to wait for, so a separate load of the same picture
    // marks the time. It releases its handle at once, or the count below would include it.
    ResourcesMgr::Instance->LoadAssetNative(
        "ArtResources/UI/red.png", [&](auto, auto handle) { handle->Release(), Lua("loaded = true"); },
        &TypeOf<Sprite>());
    ASSERT_TRUE(RunUntil([&] { return Eval<bool>("loaded == true"); }));
    Lua("assert(image.sprite == nil and image.enabled and image.color.a == 0 and #heard == 0)");
    EXPECT_EQ(HeldAssets(), 0);
}

TEST_F(ImgLoaderTest, AFailedLoadStillCompletes)
{
    Lua(R"lua(loader.finishCb = notePicture loader.Url = "ArtResources/UI/missing.png")lua");
    Settle();
    EXPECT_EQ(TakeHeard(), "nothing");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("missing.png")));
}

TEST_F(ImgLoaderTest, LoadsLocalisedArtAsATextureByItsPrefix)
{
    GameSetting::Language = Lang::CurrentLang = "en";
    Show(R"({"name": "Poster", "RawImage": {}})");
    Lua(R"lua(ImgLoader.AddTexturePrefix("ArtResources/UI/") loader = ImgLoader.Get(SceneObject.Find("Poster")))lua");
    // Red comes out blue, since Language/en holds a variant of it; green has none and falls back
    // to its own file.
    for (const auto& [path, color] : {std::pair{"red", kBlue}, {"green", kGreen}}) {
        Lua(fmt::format("loader.finishCb = notePicture loader.Url = {}", path));
        Settle();
        EXPECT_THAT(PixelAt(360, 640), IsColor(color));
    }
}

TEST_F(ImgLoaderTest, TheLongestPrefixGivesThePriority)
{
    Lua(R"lua(ImgLoader.SetPathLoadPriority("UI/Icon/Big", 9) ImgLoader.SetPathLoadPriority("UI/Icon", 5))lua");
    // Prefixes match by characters, not by folders: UI/Icons/a still gets the 5 of UI/Icon. No
    // match gives 0 here, and a path equal to its prefix gets the priority but is reported.
    const std::pair<const char*, uint32_t> cases[] = {
        {"UI/Icon/Big/a", 9}, {"UI/Icons/a", 5}, {"a", 0}, {"UI/Icon", 5}};
    for (const auto& [path, priority] : cases)
        EXPECT_EQ(ImgLoader::GetPathLoadPriority(path, *The<ImgLoader>("Icon")), priority) << path;
    EXPECT_THAT(TakeErrors(), ElementsAre("加载路径错误loadUrl=UI/Icon,rootUrl=UI/Icon,assetPath=Canvas/Icon"));
}

TEST_F(ImgLoaderTest, TheSweepReleasesLoadersThatWereNeverActive)
{
    // The object is inactive before its loader is added, so destroying it does not release the
    // picture; that is left to the sweep.
    Lua(R"lua(
        hidden = SceneObject.New()
        hidden:SetActive(false)
        loader = ImgLoader.Get(hidden:AddComponent(Image))
        loader.finishCb = notePicture
        loader.Url = red
    )lua");
    Settle();
    Lua("Object.DestroyNow(hidden) Time.timeScale = 0");
    EXPECT_EQ(HeldAssets(), 1);
    // Seventy frames of 0.1 s make 7 s, and timeScale is 0, so the sweep must go by unscaled time.
    RunFrames(70, 0.1);
    EXPECT_EQ(HeldAssets(), 0);
    EXPECT_TRUE(SceneObject::Find("ImgLoaderManager")->IsKeptAcrossScenes());
}

TEST_F(ImgLoaderTest, AThousandLoadersLeaveNothingBehind)
{
    const int before = HeldAssets();
    Lua(R"lua(
        objects, reported = {}, {}
        for i = 1, 1000 do
            objects[i] = SceneObject.New()
            objects[i]:SetActive(i % 2 == 0)
            loader = ImgLoader.Get(objects[i]:AddComponent(Image))
            loader.finishCb = function(picture) reported[i] = true; notePicture(picture) end
            loader.Url = i % 3 == 0 and red or green
        end
        -- These go while they still wait: no load that opens a bundle ends within the call that asked for it.
        function ReportedOfTheFirst() local count = 0; for i = 1, 100 do count = count + (reported[i] and 1 or 0) end return count end
        for i = 1, 100 do Object.DestroyNow(objects[i]) end
    )lua");
    ASSERT_TRUE(RunUntil([&] { return Eval<int>("#heard") == 900; })) << Eval<int>("#heard");
    RunFrames(10);
    EXPECT_EQ(Eval<int>("ReportedOfTheFirst()"), 0);
    EXPECT_EQ(HeldAssets(), before + 2);
    Lua("for i = 101, 1000 do Object.Destroy(objects[i]) end");
    // Of the 900 loaders left, the 450 on odd numbers were never active and need the sweep, so the
    // wait outlasts one interval.
    RunSeconds(ImgLoaderManager::AutoCheckTime + 1);
    EXPECT_EQ(HeldAssets(), before);
}

class FrameAnimationTest : public WidgetTest {
protected:
    FrameAnimationTest()
    {
        MakeFrames(4);
        Show(R"({"name": "Figure", "Image": {}})");
        Lua(R"lua(figure = SceneObject.Find("Figure"))lua");
    }

    // The frame that is shown after each of these steps.
    std::string Watch(int steps, double secondsEach)
    {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            RunFrames(1, secondsEach);
            const Ref<Sprite> sprite = The<Image>("Figure")->GetSprite();
            seen += sprite ? sprite->Name() : "-";
        }
        return seen;
    }
};

TEST_F(FrameAnimationTest, AOneShotActionEndsOnceAndTheDefaultLoops)
{
    Lua(R"lua(
        local function action(name, fps, sprites)
            local data = ActionData.New()
            data.actionIndex, data.fps, data.sprites = SequenceActionName[name], fps, sprites
            return data
        end
        figure:SetActive(false)
        actions = figure:AddComponent(SequenceController)
        actions.actionDatas = {action("Idle", 0, {frames[1]}), action("Attack", 8, frames), action("Dead", 8, {})}
        figure:SetActive(true)
        actions:PlayAction(SequenceActionName.Attack, false, function(ended) note(ended)() end)
    )lua");
    // At 8 frames a second a sprite lasts 0.125 s, two of these steps. Speed 2 later makes it one
    // step: 3, 4, 4, and then Idle's single sprite 1.
    EXPECT_EQ(Watch(3, 0.0625), "112");
    Lua("SequenceController.IsPause = true");
    EXPECT_EQ(Watch(3, 0.0625), "222");
    Lua("SequenceController.IsPause, SequenceController.Speed = false, 2");
    EXPECT_EQ(Watch(6, 0.0625), "344111");
    EXPECT_EQ(TakeHeard(), "2");

    Lua("actions:PlayAction(SequenceActionName.Run) actions:PlayAction(SequenceActionName.Dead)");
    Build(R"({"name": "Bare", "SequenceController": {}})");
    EXPECT_THAT(TakeErrors(), ElementsAre("当前资源:$Figure 没有动作: Run", "当前资源:$Figure 的动作: Dead 资源为空",
                                          "当前资源：$Bare ,子结点上没有显示的 Image 组件"));
}

TEST_F(FrameAnimationTest, ASpriteListPlaysBothWays)
{
    Lua("player = figure:AddComponent(UISpriteAnimation) player.spriteFrames = frames");
    // The steps share one player, so their order matters: each starts from the frame and settings
    // left by the last. Without loop it stops on 4; with it, 1 follows 4, and in reverse 4 follows
    // 1. An FPS of 0 holds the frame.
    const std::pair<const char*, const char*> steps[] = {
        {"player:PlayReverse()", "-----"},
        {"player:Rewind()", "23444"},
        {"player.loop = true player:Resume()", "12341"},
        {"player:PlayReverse()", "43214"},
        {"player.FPS = 0", "44444"},
        {"player.FPS = 5 player:Stop()", "11111"},
    };
    for (const auto& [script, expected] : steps) {
        Lua(script);
        EXPECT_EQ(Watch(5, 0.25), expected) << script;
    }
}

TEST_F(FrameAnimationTest, AnEmojiLingersOnItsLastFrame)
{
    Lua(R"lua(figure:AddComponent(Reflect.Type("EmojiAnimation")).frameList = {frames[1], frames[2], frames[3]})lua");
    // In steps of 0.25 s, the 2 lasts two of them, 0.5 s, and the last frame six, 1.5 s, before 1
    // returns.
    EXPECT_EQ(Watch(12, 0.25), "122333333112");
}

TEST_F(FrameAnimationTest, AnAtlasUpgradesItsOlderRecordsThroughItsReplacement)
{
    const auto atlas = Build(R"({"UIAtlas": {"mReplacement": "Old"}, "children": [{"name": "Old", "UIAtlas": {
        "mCoordinates": "TexCoords", "sprites": [
            {"name": "red gem", "outer": [0.25, 0.5, 0.5, 0.25], "inner": [0.375, 0.5, 0.375, 0.125], "paddingTop": 0.5},
            {"name": "Gem"}]}}]})")
                           ->GetComponent<UIAtlas>();
    const Ref<AtlasSprite> gem = atlas->GetSprite("red gem");
    // The older records hold fractions with y from the bottom, and the numbers fit a side of 512:
    // x = 0.25 * 512 = 128, y = (1 - 0.5 - 0.25) * 512 = 128. The left border is (0.375 - 0.25) *
    // 512 = 64, the top one (0.75 - 0.625) * 512 = 64, and paddingTop is half the height of 128.
    EXPECT_THAT((std::array{gem->x, gem->y, gem->width, gem->height}), ElementsAre(128, 128, 256, 128));
    EXPECT_THAT((std::array{gem->borderLeft, gem->borderBottom, gem->borderRight, gem->borderTop, gem->paddingTop}),
                ElementsAre(64, 0, 0, 64, 64));
    // A whole name, whatever its case, wins over a name that merely contains it; otherwise the
    // words may come in another order.
    EXPECT_THAT(atlas->GetListOfSprites("gem"), ElementsAre("Gem"));
    EXPECT_THAT(atlas->GetListOfSprites("GEM red"), ElementsAre("red gem"));

    atlas->SortAlphabetically();
    gem->name = "ruby";
    EXPECT_THAT(atlas->GetListOfSprites(), ElementsAre("Gem", "ruby"));
    EXPECT_EQ(atlas->GetSprite("ruby"), gem);
    EXPECT_FALSE(atlas->GetSprite("red gem"));

    // The path names the object itself, so the replacement chain would never end if the circle
    // were not detected.
    const auto circle = Build(R"({"UIAtlas": {"mReplacement": "."}})")->GetComponent<UIAtlas>();
    EXPECT_THAT([&] { circle->texture(); }, FailsWith("circle"));
}

} // namespace
} // namespace vandrel::test
