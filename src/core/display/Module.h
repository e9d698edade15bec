#pragma once

namespace vandrel {

// Describes the display-cutout components.
void RegisterDisplay();

} // namespace vandrel
