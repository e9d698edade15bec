/*
 * Checks path, host, digest and time helpers on literal values, then the file helpers on real
 * files in the test's folder. The file tests look at both the resulting files and the errors
 * collected in the log, since some failures are logged while others throw.
 */
#include "core/system/CommonUtils.h"

#include "core/system/IOUtils.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using CommonUtilsTest = EngineTest;
using IOUtilsTest = EngineTest;

TEST_F(CommonUtilsTest, JoinsPathsAndFindsHosts)
{
    // The results are those of taking one slash off each end of each piece and joining with a
    // slash. The lone "/" becomes an empty piece, hence "a//b", and "//x//" keeps one slash on
    // either side.
    EXPECT_EQ(CommonUtils::JoinPath({"a/", "/b", "c\\d"}), "a/b/c/d");
    EXPECT_EQ(CommonUtils::JoinPath({"a", "/", "b"}), "a//b");
    EXPECT_EQ(CommonUtils::JoinPath({"//x//"}), "/x/");

    // User and port belong to the host part. A query ends it even without a path before it.
    EXPECT_EQ(CommonUtils::GetHostUrl("https://me@host:8080/a?b"), "https://me@host:8080");
    EXPECT_EQ(CommonUtils::GetHostUrl("http://[::1]?x"), "http://[::1]");
    // No scheme, no host, a port that is no number and a blank all give an empty result, not an
    // exception.
    for (const char* invalid : {"", "host/a", "http://", "http://host:port/", "http://a b/"})
        EXPECT_EQ(CommonUtils::GetHostUrl(invalid), "") << invalid;
}

TEST_F(CommonUtilsTest, DigestsFiles)
{
    WriteFile(folder / "empty", "");
    EXPECT_EQ(CommonUtils::md5file(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
    // The old digest of the same file differs from the new one and here has only 31 digits, so the
    // two cannot be compared.
    EXPECT_EQ(CommonUtils::md5fileOld(folder / "empty"), "59ADB24EF3CDBE297F05B395827453F");
    EXPECT_THAT([&] { CommonUtils::md5file(folder / "none"); }, FailsWith("md5file() fail, error:"));
}

TEST_F(CommonUtilsTest, TimeStampsCountFromTheLocalEpoch)
{
    // POSIX counts offsets westwards, so CST-8 lies eight hours east of UTC and second 0 is 08:00
    // local time.
    setenv("TZ", "CST-8", true);
    tzset();
    EXPECT_EQ(CommonUtils::GetTime(0), LocalTime::OfDate(1970, 1, 1, 8));
    EXPECT_EQ(CommonUtils::GetTimeStamp(CommonUtils::GetTime(-12345)), -12345);
    // Ticks are 100 nanoseconds counted from 1 January of year 1.
    EXPECT_EQ(LocalTime::OfDate(1970, 1, 1).ticks, 621355968000000000);
    EXPECT_THAT([] { CommonUtils::GetTime(INT64_MAX); }, FailsWith("outside"));
}

TEST_F(IOUtilsTest, CopiesAndClearsFolders)
{
    for (const char* name : {"from/a.txt", "from/A.TXT", "from/sub/b.txt", "from/sub/c"})
        WriteFile(folder / name, name);
    // The listed endings are left out, in subfolders too. Case matters: a.txt is skipped while
    // A.TXT is copied.
    IOUtils::CopyFolder(folder / "from", folder / "to", std::vector<std::string>{".txt"});
    EXPECT_TRUE(IsFile(folder / "to/A.TXT") && IsFile(folder / "to/sub/c"));
    EXPECT_FALSE(IsFile(folder / "to/a.txt") || IsFile(folder / "to/sub/b.txt"));

    IOUtils::ClearFolder(folder / "to");
    // The folder itself must survive, as is_empty throws for a missing one.
    EXPECT_TRUE(fs::is_empty(folder / "to"));

    // The target lies inside the source, so copying would keep meeting its own output. It is
    // refused with a logged error.
    IOUtils::CopyFolder(folder / "from", folder / "from/sub/again");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("into itself")));
    // With false, a folder that still has content is not deleted and the call throws.
    EXPECT_THROW(IOUtils::DeleteDirectory(folder / "from", false), std::exception);
}

TEST_F(IOUtilsTest, AFileIsReplacedOnlyWhenAskedAndFailuresAreLogged)
{
    IOUtils::WirteFile(folder / "a", "first");
    IOUtils::CopyFile(folder / "a", folder / "new/b", false);
    IOUtils::WirteFile(folder / "a", "2nd");
    // The target exists and replacing was not asked for, so it keeps "first" although the source
    // now says "2nd".
    IOUtils::CopyFile(folder / "a", folder / "new/b", false);
    EXPECT_EQ(ReadFile(folder / "new/b"), "first");
    IOUtils::CopyFile(folder / "a", folder / "new/b", true);
    EXPECT_EQ(ReadFile(folder / "new/b"), "2nd");

    IOUtils::WirteFile(folder / "missing/c", "");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace
} // namespace vandrel::test
