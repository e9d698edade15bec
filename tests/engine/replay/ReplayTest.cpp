/*
 * Plays a written script of taps, keys and a drag into a loaded scene, then checks the text that
 * was typed and how far the list scrolled.
 */
#include "engine/replay/Replay.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InputField.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

using ReplayTest = EngineTest;

TEST_F(ReplayTest, TapsTypesAndDragsAsAFingerWould)
{
    Scenes::Load("Widgets");
    WriteFile(folder / "replay.txt", "tap Input\nkey H\nkey x\nkey Backspace\nkey 好\npress 360 200\nmove 360 280\n");
    Replay::Play(folder / "replay.txt");
    RunFrames(3);
    const Ref<UiRect> content = SceneObject::Find("List/Content")->GetUiRect();
    const float before = content->AnchoredPosition().y;
    RunSeconds(1);

    EXPECT_EQ(SceneObject::Find("Input")->GetComponent<InputField>()->GetText(), "H好");
    // The pointer's y goes from 200 to 280, a move of 80, and a scroll of 59 to 81 passes.
    EXPECT_NEAR(content->AnchoredPosition().y - before, 70, 11);
}

} // namespace
} // namespace vandrel::test
