/*
 * Registers the control types of this folder in a single call. UIPanel has no header of its own
 * here: its declaration comes with CloseButton.h.
 */
#include "presentation/ui/controls/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/controls/CloseButton.h"
#include "presentation/ui/controls/Joystick.h"
#include "presentation/ui/controls/MyButton.h"
#include "presentation/ui/controls/MyScrollRect.h"
#include "presentation/ui/controls/RepeatButton.h"
#include "presentation/ui/controls/SliderValueEvent.h"

namespace vandrel {

void RegisterUiControls()
{
    Types::Register<CloseButton, Joystick, MyButton, MyScrollRect, RepeatButton, SliderValueEvent, UIPanel>();
}

} // namespace vandrel
