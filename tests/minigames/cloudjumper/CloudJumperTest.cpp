/*
 * Plays the whole game through its real scenes and checks labels, panels, positions and stored
 * preferences. Each test starts in the main menu and moves on by clicking buttons by name, so a
 * click works only while its scene or panel is showing. A run stands still behind the ready panel
 * until Go is clicked. Progress passes between the scenes through Prefs, which tests also set
 * beforehand to choose a difficulty or an earlier best. The last two tests cover ten minutes of
 * game time each.
 */
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/RigidBody2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/NamedCall.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Button.h"
#include "minigames/cloudjumper/MusicController.h"
#include "minigames/cloudjumper/Strip.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using namespace cloudjumper;

// The real scenes in the real physics, from the menu on.
class CloudJumper : public EngineTest {
protected:
    // The fixed seed makes the random rows and items the same in each run of a test.
    CloudJumper()
    {
        Random::Seed(1);
        Scenes::Load("MainMenu");
        RunFrames();
    }

    // Calls the button directly, without a pointer, and runs a frame so that a newly loaded scene
    // or panel is there for the next click.
    void Click(std::string_view button)
    {
        SceneObject::Find(button)->GetComponent<Button>()->Click();
        RunFrames();
    }

    // Must be called in the menu. The first click loads the game and the second starts the run.
    void Play()
    {
        Click("Play");
        Click("Go");
    }

    // Brings one of the scene's objects to the hero, whether it is in use or not.
    void Touch(std::string_view name)
    {
        RunFrames();
        // While the ready panel shows, the run is waiting, so it has to be started before a touch
        // can count.
        if (Shows("ReadyPanel"))
            Click("Go");
        // Goes through the roots, not Find, to reach inactive objects as well. It works on a copy
        // because waking an object can change the list.
        for (const Ref<Transform>& root : std::vector(Transform::SceneRoots())) {
            if (root->Name() != name)
                continue;
            // Moved before it wakes, so that it does not act at its old place first.
            root->SetPosition(PlaceOf("Hero"));
            root->GetSceneObject()->SetActive(true);
        }
        // The physics needs some steps to notice the contact and the game to answer it.
        RunFrames(3);
    }

    // The tests take an object that Find does not return for one that is hidden.
    static bool Shows(std::string_view path) { return bool(SceneObject::Find(path)); }
    static std::string Label(std::string_view path) { return SceneObject::Find(path)->GetComponent<Text>()->GetText(); }
    static std::string Labels() { return Label("Score") + " " + Label("Coins") + " " + Label("Lives"); }
    static Vector3 PlaceOf(std::string_view path) { return SceneObject::Find(path)->GetTransform()->Position(); }
    static Vector2 HeroVelocity() { return SceneObject::Find("Hero")->GetComponent<RigidBody2D>()->Velocity(); }

    // Those in use, from the top down.
    static std::vector<Ref<SceneObject>> Clouds()
    {
        std::vector<Ref<SceneObject>> clouds = SceneObject::FindAllWithTag("cloud");
        std::ranges::copy(SceneObject::FindAllWithTag("darkCloud"), std::back_inserter(clouds));
        std::ranges::sort(clouds, std::greater(),
                          [](const auto& cloud) { return cloud->GetTransform()->Position().y; });
        return clouds;
    }
};

TEST_F(CloudJumper, TheChosenDifficultySetsHowFastTheViewSinks)
{
    EXPECT_EQ(Prefs::GetInt("Easy"), 1);
    // Easy is the choice at the start, so it comes last, where picking it is a real change.
    for (const auto& [name, speed] : {std::pair<std::string, float>{"Medium", 1.6f}, {"Hard", 2.2f}, {"Easy", 1}}) {
        Click("Options");
        Click(name);
        for (const std::string other : {"Easy", "Medium", "Hard"}) {
            EXPECT_EQ(Prefs::GetInt(other), other == name);
            EXPECT_EQ(Shows(other + "Sign"), other == name);
        }
        Click("Back");
        Click("Play");
        RunSeconds(1);
        EXPECT_EQ(PlaceOf("Camera").y, 0) << "a run waits behind the ready panel";
        Click("Go");
        // Together with the frame that Click has run this makes 60, one second, so the camera has
        // sunk by its speed.
        RunFrames(59);
        EXPECT_NEAR(PlaceOf("Camera").y, -speed, 0.05);
        // Leaving goes back to the menu, where the next round begins.
        Click("Pause");
        Click("Leave");
    }
}

TEST_F(CloudJumper, EveryGameOpensOverASafeCloudWithRowsOnAlternateSides)
{
    // The layout is random, so one game would prove little.
    for (int game = 0; game < 25; ++game) {
        Scenes::Load("GamePlay");
        RunFrames();
        const std::vector<Ref<SceneObject>> clouds = Clouds();
        EXPECT_EQ(clouds.at(0)->Tag(), "cloud");
        // The hero starts 2 above the topmost cloud, which must not be a dark one.
        EXPECT_EQ(PlaceOf("Hero"), clouds[0]->GetTransform()->Position() + Vector3(0, 2, 0));
        for (int row = 0; row < std::ssize(clouds); ++row) {
            const Vector3 place = clouds[row]->GetTransform()->Position();
            // Odd rows lie on the left, so their x is negated to test both sides against the same
            // limits. Rows 2 and 3 of each four also keep at least 1 from the middle: row 3 lies
            // between -2.32 and -1.
            const float outwards = row % 2 ? -place.x : place.x;
            EXPECT_EQ(place.y, -2.5f * row);
            EXPECT_GE(outwards, row % 4 < 2 ? 0 : 1);
            EXPECT_LE(outwards, 2.32f);
        }
    }
}

TEST_F(CloudJumper, TheStripAndTheSkyFollowTheScreen)
{
    // The view is 10 high, so at 720 by 1280 half its width is 5 * 720 / 1280 = 2.8125, and the
    // strip ends 0.5 before that. On a wide screen it stops growing at 2.5, while the sky must
    // fill the full 10 * 1280 / 720 = 17.78.
    EXPECT_NEAR(Strip::OfScreen().minX, -2.3125, 1e-3);
    Screen::Resize(1280, 720);
    Play();
    EXPECT_EQ(Strip::OfScreen().maxX, 2.5);
    EXPECT_NEAR(SceneObject::Find("Sky1")->GetComponent<SpriteRenderer>()->WorldBounds().Size().x, 17.78, 0.01);

    // The scale is set from the width that the tile had, not multiplied into it.
    const Ref<SceneObject> wide = Build(R"({"template": "@CloudJumper/Sky.template", "scale": [2, 1, 1]})");
    RunFrames();
    EXPECT_NEAR(wide->GetTransform()->LocalScale().x, SceneObject::Find("Sky1")->GetTransform()->LocalScale().x / 2,
                1e-4);
}

TEST_F(CloudJumper, TheHeroWalksToTheTouchedSideWithinItsSpeedAndTheStrip)
{
    Click("Play");
    // One pixel left of the middle, so the hero should walk left.
    InputQueue::Press({359, 20});
    RunSeconds(2);
    // Without this the hero would fall, and the test is only about sideways movement.
    SceneObject::Find("Hero")->GetComponent<RigidBody2D>()->SetGravityScale(0);
    Click("Go");
    RunFrames(2);
    // The finger was down for two seconds of waiting. Had the force added up, the hero would start
    // at full speed.
    EXPECT_GT(HeroVelocity().x, -1) << "no force is saved up while the game waits";

    RunSeconds(1.5);
    // The speed settles near 4. The position is held at the edge of the strip even though the hero
    // still pushes outwards.
    EXPECT_NEAR(HeroVelocity().x, -4, 0.6);
    EXPECT_NEAR(PlaceOf("Hero").x, -2.3125, 1e-3);
    // The picture is mirrored to face the way it walks.
    EXPECT_EQ(SceneObject::Find("Hero")->GetTransform()->LocalScale().x, -1);

    InputQueue::Release();
    InputQueue::SetKey(KeyNamed("D"), true);
    // Long enough to brake from 4 to the left and gain speed to the right.
    RunSeconds(0.6);
    EXPECT_GT(HeroVelocity().x, 1);
    EXPECT_EQ(SceneObject::Find("Hero")->GetTransform()->LocalScale().x, 1);
}

TEST_F(CloudJumper, AnExtraLifeCarriesTheScoreIntoANewRunAndEachBestRisesAlone)
{
    // One best is above what this run reaches and the other below, which shows that they are
    // compared separately.
    Prefs::SetInt("EasyHighScore", 1000);
    Prefs::SetInt("EasyCoin", 1);
    Play();
    for (const char* item : {"Coin1", "Coin2", "Life1"})
        Touch(item);
    // A coin is worth 200 and a life 500, so two coins and a life make 900.
    EXPECT_EQ(Labels(), "900 X2 X1");
    EXPECT_FALSE(Shows("Coin1"));

    Touch("Dark1");
    // The extra life pays for the dark cloud: a new run waits, and score and coins stay.
    EXPECT_TRUE(Shows("ReadyPanel") && !Shows("GameOverPanel"));
    EXPECT_EQ(Labels(), "900 X2 X0");

    // Touch clicks Go first. There is no life left now, so the game ends.
    Touch("Dark1");
    EXPECT_EQ(Label("FinalScore") + " " + Label("FinalCoins"), "900 2");
    // Pausing must do nothing once the game is over.
    Click("Pause");
    EXPECT_FALSE(Shows("PausePanel"));

    Click("Back");
    Click("Scores");
    // The 900 does not beat the stored 1000, but 2 coins beat 1. Just the chosen difficulty is
    // written, so Hard has no entry.
    EXPECT_EQ(Label("BestScore") + " " + Label("BestCoins"), "1000 2");
    EXPECT_FALSE(Prefs::HasKey("HardCoin"));
    Click("Back");
    Play();
    EXPECT_EQ(Labels(), "0 X0 X0");
}

TEST_F(CloudJumper, AGameThatIsLeftHalfWayIsNotContinued)
{
    Play();
    for (const char* item : {"Coin1", "Life1", "Life1", "Dark1"})
        Touch(item);
    // One coin and two lives give 200 + 1000, and the dark cloud has used up one of the lives.
    EXPECT_EQ(Labels(), "1200 X1 X1");
    Click("Go");
    Click("Pause");
    Click("Leave");
    // Pausing stops the time, and leaving must start it again or the menu would stand still.
    EXPECT_EQ(Time::Scale(), 1);
    Play();
    // The carried score belongs to the abandoned game and must not show up in the new one.
    EXPECT_EQ(Labels(), "0 X0 X0");
}

TEST_F(CloudJumper, EitherEdgeOfTheViewEndsTheGame)
{
    Play();
    // The hero rests on a cloud while the view sinks, so the upper edge catches up with it after 4
    // seconds but before 6.
    RunSeconds(4);
    EXPECT_FALSE(Shows("GameOverPanel"));
    EXPECT_TRUE(RunUntil([] { return Shows("GameOverPanel"); }, 2));

    Click("Back");
    Play();
    // With no cloud to land on, the hero drops out at the lower edge.
    for (const Ref<SceneObject>& cloud : Clouds())
        cloud->SetActive(false);
    EXPECT_TRUE(RunUntil([] { return Shows("GameOverPanel"); }, 4));
}

TEST_F(CloudJumper, TheMenuKeepsOneMusicPlayerThatObeysThePreference)
{
    const Ref<MusicController> music = MusicController::Instance;
    EXPECT_FALSE(music->GetComponent<AudioSource>()->IsPlaying());
    Prefs::SetInt("Music", 1);
    // The preference is read only when asked, so setting it alone starts nothing.
    music->CheckMusic();
    // Coming back loads the menu again, with a music player of its own. The first one has to stay
    // and keep playing.
    Click("Options");
    Click("Back");
    EXPECT_THAT(SceneObject::FindComponents<MusicController>(), testing::ElementsAre(music));
    EXPECT_TRUE(music->GetComponent<AudioSource>()->IsPlaying());

    Click("Age");
    // The path picks out the close button that belongs to this panel.
    Click("AgePanel/Close");
    EXPECT_FALSE(Shows("AgePanel"));
    Click("Quit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(CloudJumper, ButtonsCanAskTheScreensAndTheMusicToLookAgain)
{
    // Finds the component by the name of its type and the method by its own name, so these names
    // must stay as they are for such calls to work.
    const auto press = [](const char* path, const char* type, const char* method) {
        NamedCall{SceneObject::Find(path)->GetComponent(*Types::Find(type)), method}();
    };
    Prefs::SetInt("Music", 1);
    press("Music", "cloudjumper.MusicController", "CheckMusic");
    EXPECT_TRUE(MusicController::Instance->GetComponent<AudioSource>()->IsPlaying());

    Click("Scores");
    Prefs::SetInt("EasyHighScore", 70);
    press("HighScore", "cloudjumper.HighScore", "Init");
    EXPECT_EQ(Label("BestScore"), "70");

    Click("Back");
    Click("Options");
    // Easy is still set at this moment, so Hard must win when both are.
    Prefs::SetInt("Hard", 1);
    press("Option", "cloudjumper.Option", "Init");
    EXPECT_TRUE(Shows("HardSign") && !Shows("EasySign"));
}

TEST_F(CloudJumper, CloudsSkyAndPickUpsKeepComingForTenMinutes)
{
    Prefs::SetInt("Hard", 1);
    Play();
    // Without an active hero no run can end, and the view sinks on undisturbed.
    SceneObject::Find("Hero")->SetActive(false);
    int secondsWithCoinBelow = 0;
    for (int second = 0; second < 600; ++second) {
        // Thirty steps of 1/30 make one second, with half the frames of the usual rate.
        RunFrames(30, 1.0 / 30);
        // The view reaches 5 below the camera.
        const float bottom = PlaceOf("Camera").y - 5;
        const auto isBelow = [&](const auto& one) { return one->GetTransform()->Position().y < bottom; };
        // The next row must be waiting before the lower edge gets there.
        ASSERT_TRUE(isBelow(Clouds().back())) << second;
        // A sky tile whose centre is within 6.01 of the lower edge covers it, so no gap can appear
        // there.
        ASSERT_TRUE(std::ranges::any_of(SceneObject::FindComponents<SpriteRenderer>(), [&](const auto& tile) {
            return tile->Name().starts_with("Sky") && std::abs(tile->WorldBounds().center.y - bottom) <= 6.01f;
        })) << second;
        // Coins are random, so there is no check for each second, just that one was waiting in
        // more than a quarter of them.
        secondsWithCoinBelow += std::ranges::any_of(SceneObject::FindAllWithTag("Coin"), isBelow);
    }
    EXPECT_GT(secondsWithCoinBelow, 150);
}

// A simple player: it waits until it has risen past the middle, then steers for the next safe cloud.
TEST_F(CloudJumper, TenMinutesOfPlayByKeysScore)
{
    const auto wantedX = [] {
        const Vector3 hero = PlaceOf("Hero");
        std::vector<Vector3> safe;
        // The clouds come from the top down, so the first safe one is the nearest below the hero.
        for (const Ref<SceneObject>& cloud : Clouds())
            if (cloud->Tag() == "cloud" && cloud->GetTransform()->Position().y < hero.y)
                safe.push_back(cloud->GetTransform()->Position());
        if (safe.size() < 2)
            return hero.x;
        // More than 0.7 above the cloud the hero is still falling, so it stays over it. Standing
        // low in the view, it also stays, until the sinking view has brought it 2 above the
        // middle.
        if (hero.y - safe[0].y > 0.7f || hero.y < PlaceOf("Camera").y + 2)
            return safe[0].x;
        // Steps off towards the middle, 1.5 from the cloud's centre, since the next row lies on
        // the other side.
        return safe[0].x + (safe[0].x > 0 ? -1.5f : 1.5f);
    };
    for (int frame = 0; frame < 600 * 60; ++frame) {
        // The order leads from a finished game through the menu into a new one, so a single pass
        // can do it all.
        for (const char* button : {"Back", "Play", "Go"})
            if (Shows(button))
                Click(button);
        // Looks 0.15 seconds ahead so that the hero does not overshoot. At a speed of 4 and 0.5
        // before the goal, the miss is 0.5 - 0.6 = -0.1, too small for either key, and it glides
        // in.
        const float miss = wantedX() - PlaceOf("Hero").x - HeroVelocity().x * 0.15f;
        InputQueue::SetKey(KeyNamed("A"), miss < -0.15f);
        InputQueue::SetKey(KeyNamed("D"), miss > 0.15f);
        RunFrames();
    }

    InputQueue::SetKey(KeyNamed("A"), false);
    InputQueue::SetKey(KeyNamed("D"), false);
    // The best score is stored when a game ends, so the last one is finished with dark clouds.
    // Each takes a life, and the limit keeps the loop from running forever.
    for (int life = 0; life < 200 && !Shows("GameOverPanel"); ++life)
        Touch("Dark1");
    Scenes::Load("highScore");
    RunFrames();
    EXPECT_GE(std::stoi(Label("BestScore")), 2000);
}

} // namespace
} // namespace vandrel::test
