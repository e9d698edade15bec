/*
 * Saves preferences, closes the store through Restart and reads them again, so what is checked has
 * been through the file on disk. The second test plants bad text in that file while the store is
 * closed, and the next Prefs call opens it.
 */
#include "engine/platform/Prefs.h"

#include "engine/base/Files.h"
#include "engine/base/FrameLoop.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

class PrefsTest : public EngineTest {
protected:
    // The store is written and closed, and read again on its next use.
    static void Restart() { FrameLoop::Shutdown(); }

    const fs::path file = folder / "data/prefs.json";
};

TEST_F(PrefsTest, KeepsIntegersTextsAndBytesAcrossRuns)
{
    // The length is given because the second byte is zero, at which a string made from the pointer
    // alone would end.
    const std::string bytes("\xff\0\x80", 3);
    Prefs::SetInt("level", -3);
    Prefs::SetString("名字", "勇者");
    Prefs::SetString("bytes", bytes);
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("level"), -3);
    EXPECT_EQ(Prefs::GetString("名字"), "勇者");
    EXPECT_EQ(Prefs::GetString("bytes"), bytes);
    EXPECT_EQ(Prefs::GetString("level", "other kind"), "other kind");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PrefsTest, ADamagedFileIsReportedAndSetAside)
{
    // The first text breaks off on its second line, the second holds a number beyond 32 bits, and
    // the third is sound JSON but an array.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"{\"a\": 1,\n\"b", "line 2", ".damaged"},
        {"{\"a\": 1, \"big\": 99999999999}", "big", ".damaged2"},
        {"[]", "object", ".damaged3"},
    };
    for (const auto& [text, place, suffix] : cases) {
        WriteFile(file, text);
        EXPECT_FALSE(Prefs::HasKey("a"));
        Prefs::SetInt("new", 1);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(testing::HasSubstr("prefs.json"), testing::HasSubstr(place))));
        EXPECT_EQ(ReadFile(file.string() + suffix), text);
    }
}

} // namespace
} // namespace vandrel::test
