/*
 * Drives the GUI through whole frames and judges it by screen pixels and by the variables its
 * widgets write to. Show hands a drawing function to the panel, which calls it from OnGui. Drag
 * and Click then queue pointer events and run more frames, so Show has to come first. The panel
 * keeps the function and calls it again in those frames, so whatever it captures by reference must
 * still be alive.
 */
#include "engine/gui/Gui.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace vandrel::test {
namespace {

class Panel : public Component {
public:
    std::function<void()> draw;

private:
    void OnGui() override { draw(); }
};

class GuiTest : public EngineTest {
protected:
    static constexpr int kSide = 300;

    GuiTest() { Screen::Resize(kSide, kSide); }

    void Show(std::function<void()> draw)
    {
        panel->draw = std::move(draw);
        RunFrames(3);
    }

    // From the top-left, as the GUI counts.
    void Drag(Vector2 from, Vector2 to)
    {
        // Input counts y from the bottom: with a side of 300, GUI y 100 is queued as 200.
        InputQueue::Press({from.x, kSide - from.y});
        InputQueue::Move({to.x, kSide - to.y});
        InputQueue::Release();
        RunFrames(4);
    }

    void Click(Vector2 point) { Drag(point, point); }

    const Ref<Panel> panel = SceneObject::New()->AddComponent<Panel>();
};

TEST_F(GuiTest, AWindowShowsItsBackgroundAndFollowsADrag)
{
    Rect place{80, 70, 75, 90};
    const GuiWindowStyle style{.background = Texture::Solid({1, 0, 0})};
    Show([&] {
        // The returned place is passed in again on the next frame; without that the window could
        // not follow a drag.
        place = Gui::Window(
            0, place, "",
            [] {
                Gui::LabelAt({0, 0, 75, 90}, "60 FPS");
            },
            style);
    });
    EXPECT_THAT(PixelAt(81, kSide - 72), IsColor({1, 0, 0}));

    Drag({100, 100}, {150, 130});
    // The drag covers (50, 30), so the corner goes from (80, 70) to (130, 100) and x = 81 is
    // uncovered.
    EXPECT_EQ(place, (Rect{130, 100, 75, 90}));
    EXPECT_THAT(PixelAt(81, kSide - 72), IsColor(Color::Black()));
}

TEST_F(GuiTest, ChineseCharactersGetGlyphsOfTheirOwn)
{
    const auto inkOf = [&](std::string text) {
        // Captured by value because the panel keeps this function after inkOf has returned.
        Show([text] { Gui::Label(text); });
        return CountPixels(CaptureScreen(), {0, kSide - 40, 40, 40}, testing::Not(IsColor(Color::Black())));
    };
    // One placeholder glyph shared by both characters would give equal ink and fail here.
    EXPECT_GT(inkOf("技"), 2 * inkOf("一"));
}

TEST_F(GuiTest, WidgetsAnswerThePointerAndTheKeyboard)
{
    int presses = 0, number = 4, choice = 0;
    bool flag = false;
    std::string text;
    const std::vector<std::string> options{"否", "是"};
    Show([&] {
        Gui::Row([&] {
            presses += Gui::Button("新增", {60, 22});
            Gui::Toggle("", flag);
        });
        Gui::IntField(number);
        Gui::TextField(text);
        Gui::Popup(choice, options);
    });

    Click({30, 18});
    Click({85, 18});
    Click({100, 44});
    InputQueue::Type("2");
    Click({100, 70});
    InputQueue::Type("a name longer than a short string, 技能");
    Click({100, 96});
    Click({30, 144});

    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(flag);
    // Typing 2 into the field holding 4 may give 42, or 2 if the old value is replaced; both pass.
    EXPECT_EQ(number % 10, 2);
    EXPECT_EQ(text, "a name longer than a short string, 技能");
    EXPECT_EQ(choice, 1);
}

TEST_F(GuiTest, ContentThatThrowsLeavesTheGuiUsable)
{
    Show([] {
        Gui::Window(1, {0, 0, 99, 99}, "", [] { Gui::ScrollArea([] { Gui::Row([] { throw Error("oops"); }); }); });
    });
    EXPECT_THAT(TakeErrors(), testing::Contains("oops"));
    Show([] { Gui::FillRect({0, 0, kSide, kSide}, {0, 1, 0}); });
    // The point lies outside the 99-pixel window, so a clip area left behind by the exception
    // would keep it black.
    EXPECT_THAT(PixelAt(150, 150), IsColor({0, 1, 0}));
}

} // namespace
} // namespace vandrel::test
