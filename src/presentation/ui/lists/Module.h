#pragma once

namespace vandrel {

// Describes the snapping list, the recycling grid and the helpers of scroll views.
void RegisterUiLists();

} // namespace vandrel
