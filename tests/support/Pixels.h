// For tests of what is drawn: `EXPECT_THAT(PixelAt(10, 20), IsColor({1, 0, 0}))`. Points are from the bottom-left.
#pragma once

#include "engine/gpu/Picture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vandrel {

void PrintTo(Color32 color, std::ostream* stream);

} // namespace vandrel

namespace vandrel::test {

// These draw the screen as things stand; step a frame first, so that layout and meshes are up to date.
Picture CaptureScreen();
Color32 PixelAt(int x, int y);

Picture ReadPicture(const std::filesystem::path& file);

// The tolerance is in steps of 1/255, on each channel.
testing::Matcher<Color32> IsColor(Color expected, int tolerance = 3);

// How many of the pixels in the area match.
int CountPixels(const Picture& picture, Rect area, const testing::Matcher<Color32>& matcher);

} // namespace vandrel::test
