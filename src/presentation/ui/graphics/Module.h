#pragma once

namespace vandrel {

// Describes the custom graphics and the text effects.
void RegisterUiGraphics();

} // namespace vandrel
