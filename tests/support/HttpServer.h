// A real web server on a loopback port that the system picks. Handlers run on the server's threads.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vandrel::test {

class Certificate;

struct HttpRequest {
    std::string method;
    std::string path;
    std::string target;                         // the path with its query, as it was sent
    std::map<std::string, std::string> headers; // by lower-case name
    std::map<std::string, std::string> fields;  // of the query and of a form
    std::string body;
    int clientPort = 0;
};

struct HttpReply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;

    // Each announces the whole body but sends only so many bytes of it; then the one hangs up, the other waits for
    // HttpServer::Resume.
    std::optional<size_t> dropAfter;
    std::optional<size_t> stallAfter;
};

class HttpServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    HttpServer();
    explicit HttpServer(const Certificate& certificate); // speaks https
    ~HttpServer();

    // An address at which every connection is refused.
    static std::string DeadUrl(const std::string& path = "");

    std::string Url(const std::string& path = "") const;

    // For any method. A later call for the same path replaces the earlier one.
    void On(const std::string& path, Handler handler);
    void Reply(const std::string& path, HttpReply reply);

    // Answers the paths that have no handler with the files below a folder. What is left is 404.
    void ServeFolder(const std::filesystem::path& folder);

    // Lets stalled replies, and all later ones, run to their end.
    void Resume();

    std::vector<HttpRequest> Requests() const;
    int Count(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace vandrel::test
