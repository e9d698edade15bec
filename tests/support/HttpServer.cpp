/*
 * Runs a real HTTP or HTTPS server on a loopback port for tests. A request goes from a library
 * thread through Convert to Find, which records it and picks a handler, a file or a 404, and then
 * through Send, which can cut the body short or stall it. Tests change handlers and read the
 * records from their own thread, so a mutex guards what both sides use. Shutting down has to free
 * connections and stalled replies before the listening thread can be joined.
 */
#include "support/HttpServer.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/Certificate.h"

#include <httplib.h>

namespace vandrel::test {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

HttpRequest Convert(const httplib::Request& from)
{
    HttpRequest request{from.method, from.path, from.target, {}, {from.params.begin(), from.params.end()}, from.body};
    // Lower-case names let tests look a header up without regard to how the client spelled it; of
    // a repeated header the last value stays.
    for (const auto& [name, value] : from.headers)
        request.headers[ToLower(name)] = value;
    request.clientPort = from.remote_port;
    return request;
}

// The library tells nobody of its connections, and would wait for idle ones to time out before it stops.
void HangUpConnectionsAt(int port)
{
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        // Descriptors that are not sockets fail getsockname and are passed over. Accepted
        // connections have the server's port as their local one, while a client in this process
        // has it as the remote one and is left alone. The library still owns the descriptors, so
        // they are shut down but not closed.
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port)
            shutdown(descriptor, SHUT_RDWR);
    }
}

} // namespace

struct HttpServer::State {
    State(std::unique_ptr<httplib::Server> listener, const char* scheme) : server(std::move(listener))
    {
        // A stalled reply holds its thread until Resume, so there must be enough threads for
        // others to be answered meanwhile.
        constexpr size_t kThreads = 32, kRequestsPerConnection = 10'000;
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Send(Find(Convert(request)), response);
        };
        server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
        server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        server->set_keep_alive_max_count(kRequestsPerConnection).set_tcp_nodelay(true);
        server->set_socket_options([](socket_t) {}); // the default would share the port with other processes
        // Binding comes before the thread starts, so the port is known for the address and a
        // failure throws from the constructor.
        port = server->bind_to_any_port(kLoopback);
        if (port < 0)
            throw Error("cannot listen on loopback");
        root = fmt::format("{}://{}:{}", scheme, kLoopback, port);
        thread = std::jthread([this] { server->listen_after_bind(); });
        // Wait until the server runs, so that neither a request nor the destructor's stop comes
        // too early.
        while (!server->is_running())
            std::this_thread::yield();
    }

    HttpReply Find(const HttpRequest& request)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // The handler is copied and runs after the unlock, so it may itself call On or Requests,
        // and a slow one does not hold up other requests. A path without a handler yields an empty
        // one.
        const Handler handler = handlers[request.path];
        // The leading slash must go: "/a/b" joined as it stands would be an absolute path and
        // replace the folder.
        const fs::path file = folder.empty() ? fs::path() : folder / request.path.substr(1);
        lock.unlock();
        if (handler)
            return handler(request);
        return IsFile(file) ? HttpReply{ReadFile(file)} : HttpReply{"not found", 404};
    }

    void Send(HttpReply reply, httplib::Response& response)
    {
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (reply.body.empty())
            return;
        // The size is read before the reply moves into the lambda, which keeps the body alive
        // until it is sent.
        const size_t size = reply.body.size();
        response.set_content_provider(size, "application/octet-stream",
                                      [this, reply = std::move(reply)](size_t, size_t, httplib::DataSink& sink) {
                                          return SendBody(reply, sink);
                                      });
    }

    bool SendBody(const HttpReply& reply, httplib::DataSink& sink)
    {
        const size_t size = reply.body.size();
        // Dropping takes precedence over stalling, and neither count can exceed the body. With 10
        // bytes and dropAfter 4, the client is promised 10, gets 4 and loses the connection.
        const size_t first = std::min(size, reply.dropAfter.value_or(reply.stallAfter.value_or(size)));
        sink.write(reply.body.data(), first);
        if (reply.dropAfter)
            return false;
        // Blocks while `resumed` is false. The flag is not reset, so after one Resume later
        // replies no longer stall.
        if (reply.stallAfter)
            resumed.wait(false);
        return sink.write(reply.body.data() + first, size - first);
    }

    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::string root;
    std::atomic<bool> resumed = false;
    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    fs::path folder;
    std::vector<HttpRequest> requests;
    // Declared last so that it is destroyed first: its join ends the listening before the server
    // and the data above go away.
    std::jthread thread;
};

HttpServer::HttpServer() : state(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

HttpServer::HttpServer(const Certificate& certificate)
    : state(std::make_unique<State>(
          std::make_unique<httplib::SSLServer>(certificate.File().c_str(), certificate.File().c_str()), "https"))
{
}

HttpServer::~HttpServer()
{
    // Stop accepting first, then cut the open connections, then wake stalled replies; a thread
    // left waiting would block the join that follows when `state` is destroyed.
    state->server->stop();
    HangUpConnectionsAt(state->port);
    Resume();
}

std::string HttpServer::DeadUrl(const std::string& path)
{
    return fmt::format("http://{}:1{}", kLoopback, path); // the system never hands out this port
}

std::string HttpServer::Url(const std::string& path) const
{
    return state->root + path;
}

void HttpServer::On(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(state->mutex);
    state->handlers[path] = std::move(handler);
}

void HttpServer::Reply(const std::string& path, HttpReply reply)
{
    // The handler returns a copy, so the same reply serves repeated requests.
    On(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void HttpServer::ServeFolder(const fs::path& folder)
{
    const std::scoped_lock lock(state->mutex);
    state->folder = folder;
}

void HttpServer::Resume()
{
    // Set before the notification, or a woken reply would see false and go back to waiting.
    state->resumed = true;
    state->resumed.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const
{
    const std::scoped_lock lock(state->mutex);
    // A copy made under the lock, so the caller can go through it while more requests arrive.
    return state->requests;
}

int HttpServer::Count(const std::string& path) const
{
    // Compares the path without its query, so "/a?x=1" counts for "/a".
    return static_cast<int>(std::ranges::count(Requests(), path, &HttpRequest::path));
}

} // namespace vandrel::test
