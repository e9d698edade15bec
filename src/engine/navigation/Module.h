#pragma once

namespace vandrel {

// Describes the walk mesh and its agent.
void RegisterNavigation();

} // namespace vandrel
