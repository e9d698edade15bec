// Translates SDL's mouse, finger and keyboard events for the input queue.
#pragma once

union SDL_Event;

namespace vandrel {

// Other events are passed over.
void QueueInput(const SDL_Event& event);

} // namespace vandrel
