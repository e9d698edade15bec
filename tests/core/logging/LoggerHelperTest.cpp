#include "core/logging/LoggerHelper.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

class LoggerHelperTest : public ScriptTest {
protected:
    LoggerHelperTest()
    {
        using namespace std::chrono;
        setenv("TZ", "CST-8", true);
        tzset();
        RunFrames();
        Time::SetCalendar(sys_days(2025y / 3 / 4) + 23h + 2min + 3s + 45ms);
    }

    std::string Written() const { return ReplaceAll(ReadFile(file), "2025-03-05 07:02:03,045", "<time>"); }

    const fs::path logs = folder / "data/log", file = logs / "log_20250305.txt";
};

TEST_F(LoggerHelperTest, AppendsToTodaysFileAndDeletesTheOthers)
{
    for (const char* name : {"log_20250305.txt", "log_20250304.txt", "notes.txt", "keep.bin"})
        WriteFile(logs / name, "before\n");
    LoggerHelper::Log("a");
    LoggerHelper::LogDebug("b");
    LoggerHelper::isLogDebug = false;
    LoggerHelper::LogDebug("dropped");
    LoggerHelper::LogWarning("c");
    LoggerHelper::LogError("d");
    LoggerHelper::Release();
    LoggerHelper::Log("dropped");

    EXPECT_EQ(Written(), "before\n<time> [LOG] a\n\n<time> [DEBUG] b\n\n<time> [WARNING] c\n\n<time> [ERROR] d\n\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(logs), {}), 2);
    EXPECT_TRUE(IsFile(logs / "keep.bin"));
}

TEST_F(LoggerHelperTest, CopiesEngineErrorsWithTheDeviceBanner)
{
    LoggerHelper::Init();
    Log::Warning("not copied");
    LoggerHelper::SetLogEnabled(false);
    Log::Error("not even logged");
    LoggerHelper::SetLogEnabled(true);
    Log::Write({LogKind::Exception, "broken", "stack"});

    EXPECT_THAT(Written(),
                testing::MatchesRegex("<time> .SYS_EXCEPTION. broken\nstack\n(<time> .LOG. [^\n]+\n\n){11}"));
    EXPECT_THAT(Written(), HasSubstr("Platform:Android"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LoggerHelperTest, TheStackIsThatOfTheCallingScript)
{
    Lua(R"(
        local function inner() LoggerHelper.LogError("here", true) end
        inner())");
    EXPECT_THAT(Written(), testing::ContainsRegex("^<time> .ERROR. here\n[^\n]*in function 'inner'\n"));
}

TEST_F(LoggerHelperTest, AFullDiskIsReportedOnce)
{
    fs::create_directories(logs);
    fs::create_symlink("/dev/full", file);
    LoggerHelper::Log("a");
    LoggerHelper::Log("b");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(LoggerHelperTest, RunsOnWithoutAFile)
{
    WriteFile(logs, "in the way");
    LoggerHelper::Log("a");
    LoggerHelper::Log("b");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open")));
}

} // namespace
} // namespace vandrel::test
