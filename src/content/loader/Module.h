#pragma once

namespace vandrel {

// Describes the asset loader and the content update.
void RegisterLoader();

} // namespace vandrel
