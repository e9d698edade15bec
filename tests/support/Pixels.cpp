/*
 * Reads colours from the screen or a picture file and compares them within a tolerance.
 */
#include "support/Pixels.h"

#include "engine/base/Files.h"
#include "engine/render/Rendering.h"

namespace vandrel {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Color32.
void PrintTo(Color32 color, std::ostream* stream)
{
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
}

} // namespace vandrel

namespace vandrel::test {

namespace {

// The worst channel decides: with a tolerance of 3, an expected 255 accepts 252 and rejects 251.
MATCHER_P2(IsNearColor, expected, tolerance, "is close to " + testing::PrintToString(expected))
{
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

Picture CaptureScreen()
{
    return Rendering::Capture();
}

Color32 PixelAt(int x, int y)
{
    // Captures the whole screen for one pixel; to check several points, capture once and use Get.
    return CaptureScreen().Get(x, y);
}

Picture ReadPicture(const fs::path& file)
{
    return Picture::Decode(ReadFile(file));
}

testing::Matcher<Color32> IsColor(Color expected, int tolerance)
{
    return IsNearColor(ToColor32(expected), tolerance);
}

int CountPixels(const Picture& picture, Rect area, const testing::Matcher<Color32>& matcher)
{
    int count = 0;
    for (int y = ToInt(area.y); y < area.Max().y; ++y) {
        // The far edge is exclusive: from 10 to 12 this visits 10 and 11. Points outside the
        // picture count as no match and are not read.
        for (int x = ToInt(area.x); x < area.Max().x; ++x)
            count += picture.Contains(x, y) && matcher.Matches(picture.Get(x, y));
    }
    return count;
}

} // namespace vandrel::test
