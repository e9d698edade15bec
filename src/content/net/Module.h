#pragma once

namespace vandrel {

// Describes the request manager, the versions, the image cache, remote audio and the websocket adapter.
void RegisterContentNet();

} // namespace vandrel
