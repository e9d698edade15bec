#pragma once

namespace vandrel {

// Describes the platformer's components. Scene files name them with their namespace: "platformer.Player".
void RegisterPlatformer();

} // namespace vandrel
