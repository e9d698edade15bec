// Registers the controls.
#pragma once

namespace vandrel {

void RegisterWidgets();

} // namespace vandrel
