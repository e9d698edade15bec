#pragma once

namespace vandrel {

// Describes the load handles, and ends the packages at shutdown.
void RegisterPackage();

} // namespace vandrel
