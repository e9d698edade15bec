#pragma once

namespace vandrel {

// Describes scene objects and their kin, and adds component callbacks and routines to the frame.
void RegisterScene();

} // namespace vandrel
