#pragma once

namespace vandrel {

// Describes clips, mixers, sources and listeners, and adds mixing to the frame.
void RegisterAudio();

} // namespace vandrel
