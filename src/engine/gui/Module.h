#pragma once

namespace vandrel {

// Draws what the components' OnGui asks for on top of everything else.
void RegisterGui();

} // namespace vandrel
