/*
 * Registers the web types and lets the sockets raise their events in the frame's event phase.
 */
#include "engine/net/Module.h"

#include "engine/net/WebRequest.h"
#include "engine/net/WebSocket.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void RegisterNet()
{
    Types::Register<WebForm, WebRequest, WebSocket>();
    FrameLoop::Add(Phase::Events, WebSocket::RaiseAllEvents);
}

} // namespace vandrel
