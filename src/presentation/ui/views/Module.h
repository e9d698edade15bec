#pragma once

namespace vandrel {

// Describes the state controllers and what binds a view to its script.
void RegisterUiViews();

} // namespace vandrel
