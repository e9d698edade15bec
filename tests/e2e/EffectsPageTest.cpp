/*
 * Plays the effects page once and compares single pixels and whole areas of two screenshots, to
 * show that effects are drawn between the right layers and are cut off at the list's edges.
 */
#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

TEST_F(SampleTest, EffectsKeepTheirOrderAndTheirClipping)
{
    // The second picture is taken with the finger still down, after dragging the list 90 pixels to
    // the left.
    PlayPage("Effects", "wait 1.2\n" + Screenshot("effects") + "tap Effects/Switch\ntap Effects/Replay\n" +
                            "press 600 705\nmove 510 705\nwait 0.5\n" + Screenshot("effects-low") + "release\n");
    const auto isSun = IsColor(ToColor({0xff, 0x80, 0x30})), isPlate = IsColor(ToColor({0x3d, 0x7b, 0xd9}));
    const auto isHalo = IsColor(ToColor({0x7a, 0x5c, 0xff})), isBare = IsColor(ToColor({0x0b, 0x0f, 0x22}));
    // The strips lie just outside the list on either side, 30 pixels wide.
    const Rect leftOfList{0, 600, 30, 210}, rightOfList{690, 600, 30, 210}, quality{490, 200, 200, 160};

    const Picture shot = Shot("effects");
    EXPECT_THAT(shot.Get(360, 980), isSun) << "over the card";
    EXPECT_THAT(shot.Get(360, 955), isPlate) << "under the banner";
    EXPECT_THAT(shot.Get(120, 705), isSun) << "over the item";
    EXPECT_THAT(shot.Get(120, 684), isPlate) << "under its badge";
    // Two pixels short of the right strip, so the effect reaches the edge, while all 6300 pixels
    // beyond it must stay bare.
    EXPECT_THAT(shot.Get(688, 705), isSun);
    EXPECT_EQ(CountPixels(shot, rightOfList, isBare), 30 * 210);
    EXPECT_GT(CountPixels(shot, quality, isHalo), 500);

    const Picture dragged = Shot("effects-low");
    EXPECT_THAT(dragged.Get(32, 705), isSun);
    EXPECT_EQ(CountPixels(dragged, leftOfList, isBare), 30 * 210);
    // The tap on the switch has taken the halo away.
    EXPECT_EQ(CountPixels(dragged, quality, isHalo), 0);
}

} // namespace
} // namespace vandrel::test
