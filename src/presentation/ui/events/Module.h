#pragma once

namespace vandrel {

// Describes the components that hand pointer events on.
void RegisterUiEvents();

} // namespace vandrel
