/*
 * Drives a small platform game through queued keys, button clicks and direct placement of its
 * characters, then checks counters, animator states, stored preferences and the active scene. Each
 * test loads a scene through Open, advances simulated time and compares what a player would see
 * with what Prefs holds. Objects are looked up by name on every call, so the helpers go on working
 * after a replay or a scene change. Progress lives in Prefs, and several tests set keys before
 * loading because the scenes read them.
 */
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/UiRect.h"
#include "engine/widgets/Button.h"
#include "minigames/platformer/FadeInOut.h"
#include "minigames/platformer/Player.h"
#include "minigames/platformer/Stage.h"
#include "support/EngineTest.h"

#include <random>

namespace vandrel::test {
namespace {

using namespace platformer;

// The height Put uses unless told otherwise. The extra life at x 26 and the goal at x 55 sit
// higher, so those calls pass their own y.
constexpr float kStanding = -3.42f;
// Seconds to run after a click or a win that changes scene, before the new scene is inspected.
constexpr double kFade = 2.6;

class Platformer : public EngineTest {
protected:
    // The size is fixed because expected values depend on it: the camera bound uses 16/9 and the
    // cutout anchors divide by 1280 and 720. The three frames let the scene start up before a test
    // reads it.
    void Open(const char* scene = kLevelScene)
    {
        Screen::Resize(1280, 720);
        Scenes::Load(scene);
        RunFrames(3);
    }

    static Ref<Transform> At(std::string_view name) { return RequireOn<Transform>(name); }
    static float X(std::string_view name) { return At(name)->Position().x; }
    static void Put(std::string_view name, float x, float y = kStanding) { At(name)->SetPosition({x, y, 0}); }
    static void Click(std::string_view name) { RequireOn<Button>(name)->Click(); }
    // Counters are objects with a Label child whose text is an X and a number, as in X3.
    static std::string Shown(const std::string& counter) { return RequireOn<Text>(counter + "/Label")->GetText(); }
    static bool IsIn(std::string_view name, std::string_view state)
    {
        return RequireOn<Animator>(name)->CurrentState().IsName(state);
    }
    static float Alpha(std::string_view name) { return RequireOn<SpriteRenderer>(name)->OwnMaterial()->MainColor().a; }

    // Press and release are both queued before any time runs, so no key stays held into the next
    // step.
    void Strike(char key, double thenWait)
    {
        InputQueue::SetKey(Key(key), true);
        InputQueue::SetKey(Key(key), false);
        RunSeconds(thenWait);
    }

    // From just inside the sword's reach, and away again before the enemy can answer.
    void Slash(std::string_view enemy)
    {
        Put("Player", X(enemy) - 1.6f);
        Strike('j', 0.22);
        // The enemy's position is read again, since it may have walked during the 0.22 seconds of
        // the strike.
        Put("Player", X(enemy) - 3);
        RunSeconds(0.2);
    }

    // The hero's arrival at x 64 starts the fight; both boss tests begin from here.
    void WakeBoss()
    {
        Open();
        Put("Player", 64);
        RunFrames(3);
    }
};

TEST_F(Platformer, TheMenuSeedsProgressAndResetsItOnlyOnYes)
{
    // Set beforehand to show that the reset leaves this key alone; it is read again after
    // YesButton.
    Prefs::SetInt("Easy", 1);
    Open(kMainMenuScene);
    EXPECT_EQ(Prefs::GetInt("PlayerLife"), 5);
    Prefs::SetInt("clearLevel", 3);
    // Opening the menu a second time must not seed over the 3 just stored. It also gives the fade
    // object a chance to double, which the last check rules out.
    Open(kMainMenuScene);
    Click("DataDeleteButton");
    EXPECT_EQ(RequireOn<UiRect>("DataDeleteImage")->AnchoredPosition(), Vector2(0, -100));
    Click("NoButton");
    EXPECT_EQ(Prefs::GetInt("clearLevel"), 3);
    Click("YesButton");
    // The default of -1 tells a stored 0 from a key that was deleted.
    EXPECT_EQ(Prefs::GetInt("clearLevel", -1), 0);
    EXPECT_EQ(Prefs::GetInt("PlayerKunai"), 2);
    EXPECT_EQ(Prefs::GetInt("Easy"), 1);
    EXPECT_EQ(SceneObject::FindComponents<FadeInOut>().size(), 1);
}

TEST_F(Platformer, LevelsOpenOneAfterAnotherAndProgressOnlyRises)
{
    Prefs::SetInt("IsFirstTimePlay", 1);
    // With three levels cleared the fourth is open and the fifth is not. The buttons show this by
    // sharing or not sharing Level1Button's sprite.
    Prefs::SetInt("clearLevel", 3);
    Open(kLevelSelectScene);
    EXPECT_EQ(RequireOn<Image>("Level4Button")->GetSprite(), RequireOn<Image>("Level1Button")->GetSprite());
    EXPECT_NE(RequireOn<Image>("Level5Button")->GetSprite(), RequireOn<Image>("Level1Button")->GetSprite());
    Click("Level5Button");
    RunSeconds(kFade);
    // A full fade has passed, so a locked level would have opened by now if the click had counted.
    EXPECT_EQ(Scenes::ActiveName(), kLevelSelectScene);

    Click("Level2Button");
    RunSeconds(kFade);
    EXPECT_EQ(Shown("Lives"), "X0");
    EXPECT_EQ(RequireOn<Player>("Player")->playerLife, 3) << "when none are stored";
    Put("Player", 55, 0.5);
    RunSeconds(kFade + 0.1);
    EXPECT_EQ(Scenes::ActiveName(), kLevelSelectScene);
    // Winning level 2 must not pull the stored progress down from 3.
    EXPECT_EQ(Prefs::GetInt("clearLevel"), 3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Platformer, ALevelOpenedDirectlyCanBeLostReplayedAndWonButStoresNoProgress)
{
    Open();
    // This spot costs all five lives at once. The label drops to X0, while the stored PlayerLife
    // stays at 5 and lets the replay start with X5.
    Put("Player", 17.25);
    RunSeconds(1.5);
    EXPECT_EQ(Shown("Lives"), "X0");
    EXPECT_EQ(Prefs::GetInt("PlayerLife"), 5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsIn("Player", "Die"));
    EXPECT_FALSE(SceneObject::Find("ResumeButton"));

    Click("ReplayButton");
    RunSeconds(kFade);
    EXPECT_EQ(Shown("Lives"), "X5");
    Put("Player", 55, 0.5);
    RunSeconds(kFade + 0.1);
    EXPECT_EQ(Scenes::ActiveName(), kLevelSelectScene);
    EXPECT_EQ(Prefs::GetInt("clearLevel"), 0);
}

TEST_F(Platformer, PickUpsCountOnceAndAPauseSpendsNothing)
{
    Open();
    InputQueue::SetKey(Key::Right, true);
    RunSeconds(1.6);
    InputQueue::SetKey(Key::Right, false);
    EXPECT_EQ(Shown("Stones"), "X3");
    EXPECT_EQ(Shown("Blades"), "X3");
    Put("Player", 26, -1.3);
    RunSeconds(0.2);
    EXPECT_EQ(Shown("Lives"), "X6");

    // Strike takes a char and casts it back to Key, hence the cast here. The k pressed during the
    // pause must not use up a blade.
    Strike(char(Key::Escape), 0.1);
    Strike('k', 0.1);
    EXPECT_EQ(Shown("Blades"), "X3");
    Click("ResumeButton");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Platformer, TheHeroRidesTheRaftAndTheCameraFollowsWithinItsBounds)
{
    Open();
    // Half the view is 5 * 16 / 9 = 8.889 wide, so with its left edge at -8 the camera stops at
    // about 0.889 and does not centre on the hero.
    EXPECT_NEAR(X("Camera"), -8 + 5 * 16 / 9.f, 1e-3);
    Put("Player", X("Raft"));
    RunSeconds(3);
    // The raft carries the hero by becoming his parent, so a jump has to clear the parent again.
    EXPECT_EQ(At("Player")->Parent(), At("Raft"));
    EXPECT_NEAR(X("Player"), X("Raft"), 0.2);
    EXPECT_NEAR(X("Camera"), X("Player"), 0.6);
    Strike(' ', 0.2);
    EXPECT_FALSE(At("Player")->Parent());
}

TEST_F(Platformer, TheMaleZombiePatrolsStrikesAndFallsToThreeHits)
{
    Open();
    // Exact equality works because the patrol ends on 8 itself. The next wait, for more than 8.2,
    // proves that the zombie has turned and is walking back.
    ASSERT_TRUE(RunUntil([] { return X("MaleZombie") == 8; }));
    ASSERT_TRUE(RunUntil([] { return X("MaleZombie") > 8.2; }));
    EXPECT_EQ(FacingOf(*At("MaleZombie")), 1);

    Put("Player", X("MaleZombie") - 1.1f);
    // The wait ends on the first frame that shows the loss, so the knock-back velocity is read
    // while it is fresh.
    ASSERT_TRUE(RunUntil([] { return Shown("Lives") == "X4"; }, 1));
    EXPECT_EQ(RequireOn<RigidBody2D>("Player")->Velocity(), Vector2(-2.5, 10));
    RunSeconds(1.2);
    Put("Player", X("MaleZombie"));
    // 1.2 + 0.6 = 1.8 seconds after the hit, still inside the two seconds, although the hero
    // stands on the zombie.
    RunSeconds(0.6);
    EXPECT_EQ(Shown("Lives"), "X4") << "safe for two seconds";

    Put("Player", 5);
    Strike('k', 0.8);
    Strike('k', 0.8);
    Strike('k', 0.8);
    EXPECT_EQ(Shown("Blades"), "X0");
    EXPECT_FALSE(SceneObject::Find("Kunai"));
    EXPECT_FALSE(IsIn("MaleZombie", "Die"));
    Slash("MaleZombie");
    EXPECT_TRUE(IsIn("MaleZombie", "Die"));
    // A dying zombie no longer hurts. Its body fades to 0.2 and is removed within the following
    // second.
    Put("Player", X("MaleZombie"));
    RunSeconds(2);
    EXPECT_EQ(Shown("Lives"), "X4");
    EXPECT_FLOAT_EQ(Alpha("MaleZombie"), 0.2f);
    RunSeconds(1);
    EXPECT_FALSE(SceneObject::Find("MaleZombie"));
}

TEST_F(Platformer, AZombieKilledAtTheEndOfItsPatrolStillTurnsForHome)
{
    Open();
    ASSERT_TRUE(RunUntil([] { return X("MaleZombie") == 8; }));
    for (int hit = 0; hit < 3; ++hit)
        Slash("MaleZombie");
    ASSERT_TRUE(IsIn("MaleZombie", "Die"));
    // The zombie dies still facing its patrol end. The turn comes later, so death must not cancel
    // it.
    EXPECT_EQ(FacingOf(*At("MaleZombie")), -1);
    RunSeconds(1);
    EXPECT_EQ(FacingOf(*At("MaleZombie")), 1);
}

TEST_F(Platformer, TheFemaleZombieChasesAsFarAsHerStopPointAndTakesALastLife)
{
    Open();
    ASSERT_TRUE(RunUntil([] { return IsIn("FemaleZombie", "Walk"); }));
    const float start = X("FemaleZombie");
    Put("Player", start + 3.9f);
    RunSeconds(0.5);
    // One unit in half a second, a chase speed of about 2.
    EXPECT_NEAR(X("FemaleZombie"), start + 1, 0.05);
    RunSeconds(2);
    EXPECT_EQ(FacingOf(*At("FemaleZombie")), -1);
    EXPECT_LT(X("FemaleZombie"), 31);
    EXPECT_EQ(Shown("Lives"), "X5");

    Slash("FemaleZombie");
    Slash("FemaleZombie");
    EXPECT_FALSE(IsIn("FemaleZombie", "Die"));
    // Written straight into the player so that a single touch is the last one.
    RequireOn<Player>("Player")->playerLife = 1;
    Put("Player", X("FemaleZombie"));
    RunSeconds(0.1);
    EXPECT_EQ(Shown("Lives"), "X0");
    EXPECT_TRUE(SceneObject::Find("SelectPanel"));
}

TEST_F(Platformer, TheBossLeapsFromAfarAndSlidesFromNear)
{
    WakeBoss();
    ASSERT_TRUE(RunUntil([] { return IsIn("Pumpkin", "JumpDown"); }));
    EXPECT_NEAR(X("Pumpkin"), 64, 0.01);
    // Four units away is near enough for a slide, during which the collider is lower. It must
    // regain its height afterwards.
    Put("Player", 68);
    ASSERT_TRUE(RunUntil([] { return IsIn("Pumpkin", "Slide"); }));
    EXPECT_LT(RequireOn<BoxCollider2D>("Pumpkin")->size.y, 1.5);
    ASSERT_TRUE(RunUntil([] { return IsIn("Pumpkin", "Idle"); }));
    EXPECT_GT(RequireOn<BoxCollider2D>("Pumpkin")->size.y, 2);
    EXPECT_EQ(Shown("Lives"), "X4");
}

TEST_F(Platformer, TheBossIsSafeBetweenHitsAndItsFallEndsTheLevel)
{
    WakeBoss();
    // Waits for an idle boss and a hero who is not reeling, since a slash at any other moment
    // might not land.
    const auto slashOnTheGround = [&] {
        ASSERT_TRUE(RunUntil([] { return IsIn("Pumpkin", "Idle") && !IsIn("Player", "Hurt"); }));
        Slash("Pumpkin");
    };
    // Enough lives to outlast the boss's own attacks.
    RequireOn<Player>("Player")->playerLife = 20;
    slashOnTheGround();
    EXPECT_TRUE(IsIn("Pumpkin", "Hurt"));
    slashOnTheGround();
    // The second slash falls in the safe period, which half transparency marks, and so does not
    // count.
    EXPECT_FALSE(IsIn("Pumpkin", "Hurt"));
    EXPECT_EQ(Alpha("Pumpkin"), 0.5);

    // The count starts at 2 because one hit has landed. Each round waits for full opacity, and the
    // fourth hit kills.
    for (int hit = 2; hit <= 4; ++hit) {
        ASSERT_TRUE(RunUntil([] { return Alpha("Pumpkin") == 1; }));
        slashOnTheGround();
        EXPECT_TRUE(IsIn("Pumpkin", hit < 4 ? "Hurt" : "Die")) << hit;
        RunSeconds(0.5);
    }
    EXPECT_EQ(Time::Scale(), 0.5);
    RunSeconds(3 + kFade);
    EXPECT_EQ(Scenes::ActiveName(), kLevelSelectScene);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Prefs::GetInt("clearLevel"), 0);
}

TEST_F(Platformer, TheMenuKeepsClearOfACutout)
{
    // 160 / 1280 = 0.125 from the left and 180 / 720 = 0.25 from the top, so the panel's anchors
    // run from 0.125 to 1 across and from 0 to 0.75 up.
    Screen::SetUnsafeEdges(160, 0, 0, 180);
    Open(kMainMenuScene);
    const Ref<UiRect> panel = SceneObject::Find("Canvas/SafeAreaPanel")->GetUiRect();
    EXPECT_EQ(panel->AnchorMin(), Vector2(0.125f, 0));
    EXPECT_EQ(panel->AnchorMax(), Vector2(1, 0.75f));
}

TEST_F(Platformer, TenMinutesOfRandomPlayLogNoError)
{
    Open();
    // A fixed seed makes each run play the same moves.
    std::minstd_rand dice(1);
    for (int halfSecond = 0; halfSecond < 1200; ++halfSecond) {
        // Either the level was left or the hero lost; both need a click to get back into play.
        if (Scenes::ActiveName() != kLevelScene || SceneObject::Find("SelectPanel")) {
            Click(Scenes::ActiveName() == kLevelScene ? "ReplayButton" : "Level1Button");
            RunSeconds(kFade);
            Put("Player", static_cast<float>(dice() % 66));
        }
        // The two keys are rolled separately, so both or neither may be held. Half of the strikes
        // below are spaces.
        InputQueue::SetKey(Key::Right, dice() % 3 != 0);
        InputQueue::SetKey(Key::Left, dice() % 3 == 0);
        Strike("  jk"[dice() % 4], 0.5);
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_GT(Prefs::GetInt("PlayerStone"), 0);
}

} // namespace
} // namespace vandrel::test
