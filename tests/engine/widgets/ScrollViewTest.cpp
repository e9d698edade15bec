/*
 * Drags, wheels and sets a vertical ScrollView and checks how far its content has moved. The
 * content hangs from the top edge, so an offset of 0 shows its top and 1400 - 400 = 1000 its
 * bottom. Normalized positions run the other way, from 1 at the top to 0 at the bottom. Pull
 * leaves the finger down, so each test must call Release before the view coasts or springs back.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "support/UiTest.h"

namespace vandrel {
namespace {

// A view 400 high on a content 1400 high, at its top.
class ScrollViewTest : public test::UiTest {
protected:
    float Offset() const { return view->content->AnchoredPosition().y; }

    // Leaves the finger down. The first 20 pixels only start the drag.
    void Pull(float distance, int frames)
    {
        const Vector2 start = kCentre + Vector2(20, 0);
        Press(kCentre);
        // The step goes sideways, and the view scrolls only vertically, so it does not add to the
        // offset.
        MoveTo(start);
        // The distance is spread evenly over the frames, so the last move ends exactly at it and
        // the view gets a steady speed.
        for (int i = 1; i <= frames; ++i)
            MoveTo(start + Vector2(0, distance * static_cast<float>(i) / static_cast<float>(frames)));
    }

    // Built together with the fixture, so each test starts with a fresh view at offset 0.
    Ref<ScrollView> view = Show(R"({"UiRect": {"sizeDelta": [400, 400]}, "Image": {},
        "ScrollView": {"content": "Content", "horizontal": false},
        "children": [{"name": "Content", "UiRect": {"anchor": [0.5, 1], "sizeDelta": [900, 1400]}}]})")
                               ->GetComponent<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheFingerAndCoastsToRestWhileTheGameIsPaused)
{
    Time::SetScale(0);
    Pull(100, 10);
    // The content follows one to one. It is wider than the view, but x stays 0 because horizontal
    // scrolling is off.
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2(0, 100));
    Release();
    RunSeconds(5);
    // Scrolling has to use real time, since the game's time stands still. The view coasts on from
    // 100 and must come to a full stop, not just slow down.
    EXPECT_GT(Offset(), 250);
    EXPECT_LT(Offset(), 450);
    EXPECT_EQ(view->velocity, Vector2());
}

TEST_F(ScrollViewTest, EachMovementTypeTreatsTheEndsItsOwnWay)
{
    Pull(-200, 5);
    // Beyond the end the content resists: a pull of 200 moves it by only 50 to 150, and after the
    // release it springs back.
    EXPECT_GT(Offset(), -150);
    EXPECT_LT(Offset(), -50);
    Release();
    RunSeconds(2);
    EXPECT_NEAR(Offset(), 0, 0.1f);

    view->movementType = ScrollView::MovementType::Clamped;
    Pull(-200, 5);
    EXPECT_NEAR(Offset(), 0, 0.01f);
    Release();
    // Far more speed than the 1000 units need, so the content must be stopped at the end.
    view->velocity.y = 1e5;
    RunSeconds(1);
    EXPECT_NEAR(Offset(), 1000, 0.01f);

    view->movementType = ScrollView::MovementType::Unrestricted;
    view->inertia = false;
    Pull(200, 5);
    Release();
    RunSeconds(1);
    // The drag starts at 1000 and may pass the end. Without inertia or a spring the content stays
    // where the finger left it.
    EXPECT_NEAR(Offset(), 1200, 0.01f);
}

TEST_F(ScrollViewTest, ReportsTheWheelAndSetPositionsOnce)
{
    std::vector<float> reported;
    view->onValueChanged.Add([&](Vector2 position) { reported.push_back(position.y); });
    MoveTo(kCentre);
    // The first notch points up while the content is already at its top, so it reports nothing.
    // The other two move it by 120, and 1 - 120 / 1000 is the 0.88 below.
    for (const float notches : {1.f, -2.f}) {
        InputQueue::Scroll({0, notches});
        RunFrames(3);
    }
    view->SetNormalizedPositionOnAxis(1, 0.25f);
    // The extra frames would show a position that is reported again without a change.
    RunFrames(3);
    EXPECT_EQ(Offset(), 750);
    EXPECT_THAT(reported, testing::ElementsAre(testing::FloatEq(0.88f), 0.25f));
}

TEST_F(ScrollViewTest, ShortContentAndAViewScaledToNothingStayPut)
{
    // A view scaled to zero has no usable inverse, and the frames must not spoil the offset.
    view->GetTransform()->SetLocalScale({});
    RunFrames(5);
    view->GetTransform()->SetLocalScale(Vector3(1));
    view->content->SetSize({400, 100});
    // A content of 100 in a view of 400 has no way to go, so the request is dropped and the
    // position reads 0.
    view->SetNormalizedPosition({0, 0.5f});
    RunFrames(5);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(view->NormalizedPosition(), Vector2());
}

} // namespace
} // namespace vandrel
