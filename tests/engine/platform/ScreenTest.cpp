/*
 * Checks that the screen swaps width and height when its shape is one that the allowed
 * orientations exclude. The state is static, so each row sets what is allowed before it gives a
 * size.
 */
#include "engine/platform/Screen.h"

#include <gmock/gmock.h>

namespace vandrel::test {
namespace {

constexpr Screen::Orientations kLandscape = {.landscapeLeft = true, .landscapeRight = true};
constexpr Screen::Orientations kPortrait = {.portrait = true};
constexpr Screen::Orientations kNone = {};

// Each row: what is allowed, the size that the host gives, and the screen that results.
TEST(Screen, TurnsWhenHeldInAnOrientationThatIsNotAllowed)
{
    EXPECT_EQ(Screen::Size(), Vector2(720, 1280));
    Screen::SetAllowedOrientations(kLandscape);
    EXPECT_EQ(Screen::Size(), Vector2(1280, 720));

    // With landscape alone allowed, 600x800 becomes 800x600. A square has no orientation to
    // correct, and with nothing allowed either shape stays as given.
    const struct {
        Screen::Orientations allowed;
        Vector2 given, expected;
    } cases[] = {
        {kLandscape, {600, 800}, {800, 600}}, {kLandscape, {800, 600}, {800, 600}},
        {kLandscape, {500, 500}, {500, 500}}, {kPortrait, {800, 600}, {600, 800}},
        {kNone, {800, 600}, {800, 600}},      {kNone, {600, 800}, {600, 800}},
    };
    for (const auto& [allowed, given, expected] : cases) {
        Screen::SetAllowedOrientations(allowed);
        Screen::Resize(ToInt(given.x), ToInt(given.y));
        EXPECT_EQ(Screen::Size(), expected) << given.x << "x" << given.y;
    }
}

} // namespace
} // namespace vandrel::test
