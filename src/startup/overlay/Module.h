#pragma once

namespace vandrel {

// Describes the performance overlay and the log viewer.
void RegisterOverlay();

} // namespace vandrel
