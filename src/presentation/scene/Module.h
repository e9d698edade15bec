#pragma once

namespace vandrel {

// Describes the components that present a map and the characters on it.
void RegisterMapPresentation();

} // namespace vandrel
