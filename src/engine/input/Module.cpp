/*
 * Describes touches, pointer, keys and clipboard to the scripts, and hooks the input queue into
 * the start of the frame. Scripts pass keys as text, so the key queries go through a wrapper that
 * looks up the name first.
 */
#include "engine/input/Module.h"

#include "engine/base/FrameLoop.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

namespace {

// Scripts name keys as replays do.
template <bool (*ask)(Key)>
bool AskByName(const std::string& name)
{
    // An unknown name throws here, before the query runs.
    return ask(KeyNamed(name));
}

void DescribeTouch()
{
    // The strings are the names that scripts use, so renaming one breaks the scripts that mention
    // it.
    TypeBuilder<Touch>()
        .ForScripts()
        .Enum<TouchPhase>({{"Began", TouchPhase::Began},
                           {"Moved", TouchPhase::Moved},
                           {"Stationary", TouchPhase::Stationary},
                           {"Ended", TouchPhase::Ended}})
        .Field("fingerId", &Touch::fingerId)
        .Field("position", &Touch::position)
        .Field("delta", &Touch::delta)
        .Field("phase", &Touch::phase);
}

void DescribeInput()
{
    // The default button is given again for each function because a pointer to a function does not
    // carry its default arguments. PointerButton::Count is left out, being a size and not a
    // button.
    TypeBuilder<Input>()
        .ForScripts()
        .Enum<PointerButton>({{"Primary", PointerButton::Primary},
                              {"Secondary", PointerButton::Secondary},
                              {"Middle", PointerButton::Middle}})
        .StaticProperty("pointerPosition", &Input::PointerPosition)
        .StaticProperty("wheel", &Input::Wheel)
        .StaticProperty("touchCount", &Input::TouchCount)
        .StaticProperty("typedText", &Input::TypedText)
        .StaticProperty("clipboard", &Clipboard::Text, &Clipboard::SetText)
        .Function("IsButtonHeld", &Input::IsButtonHeld, PointerButton::Primary)
        .Function("WasButtonPressed", &Input::WasButtonPressed, PointerButton::Primary)
        .Function("WasButtonReleased", &Input::WasButtonReleased, PointerButton::Primary)
        .Function("GetTouch", &Input::GetTouch)
        .Function("IsKeyHeld", &AskByName<&Input::IsKeyHeld>)
        .Function("WasKeyPressed", &AskByName<&Input::WasKeyPressed>)
        .Function("WasKeyReleased", &AskByName<&Input::WasKeyReleased>)
        .Function("Axis", &Input::Axis);
}

} // namespace

void RegisterInput()
{
    DescribeTouch();
    DescribeInput();

    // After the events, whenever the window or a replay came to add its work to them.
    FrameLoop::Add(Phase::Start, InputQueue::BeginFrame);
}

} // namespace vandrel
