#pragma once

namespace vandrel {

// Describes cameras, renderers and their assets, and adds drawing to the frame.
void RegisterRender();

} // namespace vandrel
