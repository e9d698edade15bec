#pragma once

namespace vandrel {

// Describes the asset types that need no other library.
void RegisterAssets();

} // namespace vandrel
