#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;
using MapPage = SampleTest;

TEST_F(MapPage, ATapWalksTheHeroRoundTheWallAndUnderTheRoof)
{
    const std::string log = PlayPage("Map", "wait 0.5\n" + Screenshot("map-start") + "tap 360 1090\nwait 1.4\n" +
                                                Screenshot("map-walking") + "wait 5\n" + Screenshot("map-pavilion"));
    EXPECT_THAT(log, testing::AllOf(HasSubstr("entered the pavilion"), HasSubstr("arrived at 8.0, -8.1")));

    // The camera has followed, so the hero and his plate are where they were; only his robe has faded.
    const Rect robe = {335, 600, 50, 50}, plate = {310, 712, 100, 32}, roof = {200, 560, 320, 160};
    const auto blue = IsColor(ToColor({0x2a, 0x5f, 0xd0}), 8), gold = IsColor(ToColor({0xf3, 0xd6, 0x8a}), 40);
    const auto red = IsColor(ToColor({0xb5, 0x48, 0x3c}), 8);
    const Picture start = Shot("map-start"), end = Shot("map-pavilion");
    EXPECT_GT(CountPixels(start, robe, blue), 200);
    EXPECT_EQ(CountPixels(end, robe, blue), 0);
    EXPECT_GT(CountPixels(end, roof, red), 10000);
    EXPECT_GT(CountPixels(end, plate, gold), 50);
}

} // namespace
} // namespace vandrel::test
