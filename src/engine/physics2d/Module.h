#pragma once

namespace vandrel {

// Describes the 2D bodies and colliders, steps them with every fixed step, and lets the pointer pick them.
void RegisterPhysics2D();

} // namespace vandrel
