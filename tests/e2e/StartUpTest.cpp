#include "support/SampleTest.h"

namespace vandrel::test {
namespace {

using testing::HasSubstr;

TEST_F(SampleTest, TheContentPageDownloadsInTheBackground)
{
    PlayPage("Content", Screenshot("before") + "tap Content/Download\nwait-for Card/Postcard\n" + Screenshot("after"));
    Play(Screenshot("home"));
}

} // namespace
} // namespace vandrel::test
