#pragma once

namespace vandrel {

// Describes the components that fit pictures, canvases and rectangles to the screen.
void RegisterUiFitting();

} // namespace vandrel
