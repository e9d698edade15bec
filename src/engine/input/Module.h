#pragma once

namespace vandrel {

// Describes the input for scripts, and takes in what has arrived at the start of each frame.
void RegisterInput();

} // namespace vandrel
