#pragma once

namespace vandrel {

// Describes the loading screen and the splash.
void RegisterLoading();

} // namespace vandrel
