// The thread on which all websocket connections run. It starts with the first one.
#pragma once

#include "engine/net/WebSocketLink.h"

#include <memory>

namespace vandrel {

class WebSocketThread {
public:
    static void Connect(std::shared_ptr<WebSocketLink> link);

    // To be called after queuing something on a link.
    static void Wake();
};

} // namespace vandrel
