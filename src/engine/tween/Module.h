#pragma once

namespace vandrel {

// Describes tweens and adds them to the frame.
void RegisterTween();

} // namespace vandrel
