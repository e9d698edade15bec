#pragma once

namespace vandrel {

// Describes the world's colliders, and lets the pointer pick them.
void RegisterColliders();

} // namespace vandrel
