#pragma once

namespace vandrel {

// Describes the language choice and its table.
void RegisterLocalisation();

} // namespace vandrel
