#pragma once

namespace vandrel {

// Describes skeletons, and adds their kind of asset.
void RegisterSkeleton();

} // namespace vandrel
