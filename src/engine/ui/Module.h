// Registers canvases and graphics, their work in the layout phase, and their drawing.
#pragma once

namespace vandrel {

void RegisterUi();

} // namespace vandrel
