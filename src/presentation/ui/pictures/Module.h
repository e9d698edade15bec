#pragma once

namespace vandrel {

// Describes the picture loader, the frame animators and the legacy atlas.
void RegisterUiPictures();

} // namespace vandrel
