// Registers the layout components. The canvases run the layout, between their own fitting and their meshes.
#pragma once

namespace vandrel {

void RegisterLayout();

} // namespace vandrel
