#pragma once

namespace vandrel {

// Describes web requests and websockets, and adds the sockets' events to the frame.
void RegisterNet();

} // namespace vandrel
