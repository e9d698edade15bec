#pragma once

namespace vandrel {

// Describes AssetBundle, and closes the bundles at shutdown.
void RegisterBundles();

} // namespace vandrel
