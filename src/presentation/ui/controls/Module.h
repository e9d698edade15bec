#pragma once

namespace vandrel {

// Describes the buttons, the joystick, and the scroll view and slider that report to scripts.
void RegisterUiControls();

} // namespace vandrel
