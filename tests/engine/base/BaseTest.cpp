/*
 * Checks the helpers for text, angles, files, random numbers and number conversion at their edges:
 * malformed input, ends of ranges and failed writes.
 */
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

TEST(Strings, AFormatWithABadPlaceholderStaysAsItStands)
{
    // One bad placeholder spoils the whole text: with two arguments {2} is out of range, so even
    // the valid {0} beside it is left unfilled.
    const std::pair<const char*, const char*> cases[] = {{"{1}-{0}", "b-a"}, {"{{0}}", "{0}"}, {"{2} {0}", "{2} {0}"},
                                                         {"{0} {", "{0} {"}, {"{x}", "{x}"},   {"}", "}"}};
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatText(format, {"a", "b"}), expected);
}

TEST(Strings, InvalidUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aя中😀")), "aя中😀");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD"); // surrogate
    EXPECT_EQ(DecodeUtf8("\xE4z"), U"\uFFFDz");                   // cut off
    EXPECT_EQ(Trim("\u3000 a b\n"), "a b");
}

TEST(Math, EulerAnglesReadBackAndTurnLeftHanded)
{
    for (const Vector3& angles : {Vector3(0, 0, 0), Vector3(10, 200, 350), Vector3(300, 180, 5), Vector3(90, 30, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x;
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    // Up and down are parallel to the usual up axis, where a plain cross product would have no
    // direction.
    for (const Vector3& direction : {kUp, -kUp, Normalized(Vector3(1, 2, -3))})
        EXPECT_LT(glm::distance(LookRotation(direction) * kForward, direction), 1e-5f);
}

TEST(Files, AFailedWriteLeavesNothingBehind)
{
    const TemporaryFolder folder;
    WriteFile(folder / "a/b/file", "whole");
    EXPECT_THAT([&] { WriteFile(folder / "a/b", "over a folder"); }, FailsWith("a/b"));
    EXPECT_EQ(ReadFile(folder / "a/b/file"), "whole");
    // Only b may be there: a second entry would be a leftover of the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "a"), {}), 1);
}

TEST(Random, AFloatRangeReachesBothEndsAndNothingBeyond)
{
    Random::Seed(1);
    // The second range has ends whose difference is rounded in float, so scaling a draw could
    // overshoot or never reach 0.1.
    for (const auto& [from, to] : {std::pair(0.f, 1.f), std::pair(-3.f, 0.1f)}) {
        bool sawFrom = false, sawTo = false;
        // The loop stops once both ends were seen; 2^27 draws are the limit.
        for (int draw = 0; draw < (1 << 27) && !(sawFrom && sawTo); ++draw) {
            const float value = Random::Range(from, to);
            ASSERT_TRUE(value >= from && value <= to) << value;
            sawFrom |= value == from;
            sawTo |= value == to;
        }
        EXPECT_TRUE(sawFrom && sawTo) << from << " to " << to;
    }
}

TEST(Math, WholeNumbersAreCutTowardsZeroAndSaturate)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    using Limits = std::numeric_limits<int64_t>;
    // 2^63 is one more than an int64_t can hold, and converting it or NaN with a plain cast is
    // undefined in C++.
    const std::pair<double, int64_t> cases[] = {{4e9, 4'000'000'000},    {-2.7, -2},
                                                {0x1p63, Limits::max()}, {-0x1p63, Limits::min()},
                                                {-1e19, Limits::min()},  {kNaN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ToInt64(value), expected) << value;
    EXPECT_EQ(ToInt(4e9), std::numeric_limits<int>::max());
}

} // namespace
} // namespace vandrel::test
