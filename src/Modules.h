#pragma once

namespace vandrel {

// Registers the types and the frame work of every library, from the ground up. Call it once.
void RegisterModules();

} // namespace vandrel
