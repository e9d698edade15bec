/*
 * Runs every websocket connection on one background thread that owns a single libwebsockets
 * context. Connect queues a link under the mutex and wakes the loop, which turns queued links into
 * sessions, drops the ended ones, polls the rest and then services the context. Socket events come
 * back through OnSocketEvent to the session attached to the socket. While the thread runs, it
 * alone touches the sessions, so other threads reach them only through the queue and Wake.
 */
#include "engine/net/WebSocketThread.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/net/WebSocketSession.h"

#include <list>
#include <thread>
#include <utility>

namespace vandrel {
namespace {

int OnSocketEvent(lws* socket, lws_callback_reasons reason, void*, void* data, size_t size)
{
    // An event without a socket, or on a socket with no session attached, is answered with 0.
    auto* const session = socket ? static_cast<WebSocketSession*>(lws_get_opaque_user_data(socket)) : nullptr;
    return session ? session->Handle(reason, {static_cast<const char*>(data), data ? size : 0}) : 0;
}

lws_context* CreateContext()
{
    constexpr size_t kBufferSize = 64 << 10;
    constexpr unsigned kSocketLimit = 256;
    static constexpr lws_protocols kProtocols[] = {{"client", OnSocketEvent, 0, kBufferSize}, {}};

    lws_set_log_level(0, nullptr);
    lws_context_creation_info info{};
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    info.http_proxy_address = "";
    info.pt_serv_buf_size = kBufferSize;
    info.fd_limit_per_thread = kSocketLimit;
    info.uid = info.gid = -1;
    lws_context* const context = lws_create_context(&info);
    if (!context)
        throw Error("cannot set up the websocket client");
    return context;
}

class Worker {
public:
    ~Worker()
    {
        thread.request_stop();
        // The loop may be blocked in lws_service, which a stop request alone does not interrupt.
        Wake();
        thread.join();
        // Only after the join, when nobody services the context any more. The sessions still exist
        // here, as members die after this body, so late callbacks can reach them.
        lws_context_destroy(context);
    }

    void Add(std::shared_ptr<WebSocketLink> link)
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(link));
        Wake();
    }

    void Wake() { lws_cancel_service(context); }

private:
    void Run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            for (std::shared_ptr<WebSocketLink>& link : TakeWaiting())
                sessions.emplace_back(context, std::move(link));
            sessions.remove_if(std::mem_fn(&WebSocketSession::HasEnded));
            for (WebSocketSession& session : sessions)
                session.Poll();
            lws_service(context, 0);
        }
    }

    std::vector<std::shared_ptr<WebSocketLink>> TakeWaiting()
    {
        const std::scoped_lock lock(mutex);
        // The lock covers just the swap; sessions are built without it.
        return std::exchange(waiting, {});
    }

    lws_context* const context = CreateContext();
    std::mutex mutex;
    std::vector<std::shared_ptr<WebSocketLink>> waiting;
    std::list<WebSocketSession> sessions;
    // Declared last, so that the members it uses exist before the thread starts.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

std::unique_ptr<Worker>& RunningWorker()
{
    return Immortal<std::unique_ptr<Worker>>();
}

} // namespace

void WebSocketThread::Connect(std::shared_ptr<WebSocketLink> link)
{
    if (!RunningWorker()) {
        RunningWorker() = std::make_unique<Worker>();
        FrameLoop::AtShutdown([] { RunningWorker().reset(); });
    }
    RunningWorker()->Add(std::move(link));
}

void WebSocketThread::Wake()
{
    if (RunningWorker())
        RunningWorker()->Wake();
}

} // namespace vandrel
