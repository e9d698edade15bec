/*
 * Queues raw pointer, key and text events and checks what Input reports on the frames that follow.
 * Queued events are not all applied at once: those that would hide one another wait for a later
 * frame. The tests therefore step with RunFrames and read the state in between.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AFlickWithinOneFrameIsSpreadSoThatEveryPhaseIsSeen)
{
    InputQueue::Press({10, 10});
    InputQueue::Move({20, 10});
    InputQueue::Move({40, 10});
    InputQueue::Release();

    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    EXPECT_TRUE(Input::WasButtonPressed());
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fall into one frame: from 10 over 20 to 40 gives a delta of 30.
    EXPECT_EQ(Input::GetTouch(0).delta, Vector2(30, 0));
    EXPECT_TRUE(Input::IsButtonHeld() && !Input::WasButtonPressed());
    RunFrames();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::WasButtonReleased());
    RunFrames();
    EXPECT_THAT([] { Input::GetTouch(0); }, FailsWith("out of range"));
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer)
{
    InputQueue::Move({5, 6});
    // The held primary button appears as touch 0, while finger 1 comes and goes without moving the
    // pointer.
    InputQueue::SetButton(PointerButton::Primary, true);
    InputQueue::Press({70, 80}, 1);
    InputQueue::Release(1);
    RunFrames(2);

    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 6));
    EXPECT_TRUE(Input::IsButtonHeld());
}

TEST_F(InputTest, FastTypingKeepsItsOrderAndItsRepeats)
{
    InputQueue::Type("ab");
    InputQueue::SetKey(Key::Backspace, true);
    // A second key-down without a release is a repeat: it strikes the key again but is not a new
    // press.
    InputQueue::SetKey(Key::Backspace, true);
    InputQueue::Type("你");

    std::string seen;
    int presses = 0;
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        // Within a frame the text is added before the mark, so the last character must arrive in a
        // frame after the second strike, or it would land between the two marks.
        seen += Input::TypedText() + (Input::WasKeyStruck(Key::Backspace) ? "<" : "");
        presses += Input::WasKeyPressed(Key::Backspace);
    }
    EXPECT_EQ(seen, "ab<<你");
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, TheHorizontalAxisFollowsArrowsAndLetters)
{
    InputQueue::SetKey(KeyNamed("A"), true);
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    InputQueue::SetKey(KeyNamed("right"), true);
    RunFrames();
    // Opposite keys held together cancel out: -1 + 1 = 0.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_THAT([] { Input::Axis("Sideways"); }, FailsWith("Sideways"));
}

} // namespace
} // namespace vandrel::test
