/*
 * Drives the lists page with one long replay of drags and taps, then checks it twice: by what the
 * page logged and by pixels of four screenshots. The pictures are compared with each other, so
 * their order in the replay matters.
 */
#include "support/SampleTest.h"

#include <fmt/format.h>

namespace vandrel::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// The finger rests before it lifts, so that nothing coasts.
std::string Drag(std::string_view from, std::string_view to)
{
    return fmt::format("press {}\nmove {}\nwait 0.5\nrelease\nwait 0.6\n", from, to);
}

TEST_F(SampleTest, TheListsPageFollowsDrags)
{
    // The last drag scratches along y 515 from x 470 to 660. That uncovers the point at 490, 515
    // and leaves 490, 570 covered.
    const std::string replay = "wait 0.5\n" + Screenshot("lists-opened") + Drag("200 840", "200 1140") +
                               Drag("560 900", "560 1030") + Drag("500 715", "150 715") + Drag("330 530", "150 530") +
                               Drag("470 515", "660 515") + "tap Relic/Awaken\nwait 0.1\n" +
                               Screenshot("lists-played") + "tap Relic/Help\nwait 0.1\n" + Screenshot("lists-square") +
                               "tap 360 700\nwait 0.1\n" + Screenshot("lists-circle");
    const std::string log = PlayPage("Lists", replay);
    for (const char* said : {"the bag recycles", "chapter 雪山", "news 1", "awake true", "the relic's view is gone"})
        EXPECT_THAT(log, HasSubstr(said));
    // Any share from 20 to 39 percent will do.
    EXPECT_THAT(log, ContainsRegex("scratched [23][0-9]%"));

    const Picture opened = Shot("lists-opened"), played = Shot("lists-played");
    const auto cover = IsColor(ToColor({0xb9, 0xc0, 0xd4}));
    EXPECT_THAT(opened.Get(490, 515), cover);
    EXPECT_THAT(played.Get(490, 515), Not(cover));
    EXPECT_THAT(played.Get(490, 570), cover);
    EXPECT_THAT(played.Get(60, 560), IsColor(ToColor({0x2f, 0x7d, 0x6b}))) << "the second page of the news";

    // A point is lit when the guide leaves it as it was just before the guide opened. The points
    // tested must therefore not change for any other reason.
    const auto isLit = [&](const Picture& guided, int x, int y) { return guided.Get(x, y) == played.Get(x, y); };
    const Picture square = Shot("lists-square"), circle = Shot("lists-circle");
    // The tap at 360 700 moves the guide from the square to the circle, so 110, 303 goes from dark
    // to lit.
    EXPECT_TRUE(isLit(square, 520, 360));
    EXPECT_FALSE(isLit(square, 110, 303));
    EXPECT_TRUE(isLit(circle, 110, 303));
    EXPECT_FALSE(isLit(circle, 172, 365)) << "a corner of the icon's rectangle";
}

} // namespace
} // namespace vandrel::test
