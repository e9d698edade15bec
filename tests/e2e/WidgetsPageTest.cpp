/*
 * Drives the Widgets page through a replay of taps, a held press and a drag, then judges it twice:
 * by the phrases found in the log, and by pixels in screenshots taken before the first tap and
 * after the last release.
 */
#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

TEST_F(SampleTest, TheWidgetsPageAnswersTheFinger)
{
    const std::string replay = "wait 1\n" + Screenshot("widgets-opened") + R"(
        tap 150 1085
        tap Widgets/Attack
        tap Widgets/Claim
        press Widgets/Charge
        wait 1
        release
        press Widgets/Stick
        move 400 250
        wait 1
        release
    )" + Screenshot("widgets-played");
    const std::string log = PlayPage("Widgets", replay);
    for (const char* said : {"查看【星辉药水】", "命中！", "已领取", "蓄力 2", "停在 120,"})
        EXPECT_THAT(log, HasSubstr(said));

    const Picture opened = Shot("widgets-opened"), played = Shot("widgets-played");
    constexpr Rect kChat{40, 855, 640, 280};
    EXPECT_GT(CountPixels(opened, kChat, IsColor(ToColor({0xf0, 0x47, 0x5b}))), 200) << "the heart emoji";
    EXPECT_THAT(opened.Get(140, 565), IsColor(ToColor({0xe6, 0x28, 0x3c}))) << "the ruby";
    EXPECT_THAT(played.Get(140, 565), IsColor(ToColor({0x28, 0x8c, 0xe6}))) << "the potion";
    const Color32 claimed = played.Get(510, 735);
    // In a grey the channels lie close together, so red and blue may differ by at most 40.
    EXPECT_NEAR(claimed.r, claimed.b, 40) << "the button has turned grey";
}

} // namespace
} // namespace vandrel::test
