#pragma once

namespace vandrel {

// Describes the UI's sounds, the pitch shifter and the video interface.
void RegisterUiMedia();

} // namespace vandrel
