// vandrel-serve: the development back-end and content server. It listens on loopback only.
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "standins/backend/Backend.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

namespace vandrel::standins {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kBadOptions = 2;
constexpr int kForbidden = 403;

struct Options {
    int port = 8787;
    fs::path cdn = DEFAULT_CDN;
    fs::path settings = DEFAULT_SETTINGS;
    std::vector<std::string> initData;
};

Backend::Texts InitDataOf(const Options& options)
{
    Backend::Texts members;
    for (const std::string& pair : options.initData) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            throw Error("--init-data takes NAME=VALUE, not {}", pair);
        members[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return members;
}

Backend::Texts FieldsOf(const httplib::Request& request)
{
    return {request.params.begin(), request.params.end()};
}

Backend::Texts HeadersOf(const httplib::Request& request)
{
    Backend::Texts headers;
    for (const auto& [name, value] : request.headers)
        headers[ToLower(name)] = value;
    return headers;
}

std::vector<std::string> LoadingPictures(const fs::path& cdn)
{
    const std::string folder = "Android/loading";
    std::vector<std::string> paths;
    if (IsFolder(cdn / folder))
        for (const fs::directory_entry& file : fs::directory_iterator(cdn / folder))
            paths.push_back("/" + folder + "/" + file.path().filename().string());
    std::ranges::sort(paths);
    return paths;
}

void Answer(httplib::Server& server, const char* path, std::function<std::string(const httplib::Request&)> answer)
{
    server.Post(path, [answer](const httplib::Request& request, httplib::Response& response) {
        try {
            response.set_content(answer(request), "application/json");
        } catch (const std::exception& refusal) {
            fmt::print(stderr, "refused {}: {}\n", request.path, refusal.what());
            response.status = kForbidden;
            response.set_content(refusal.what(), "text/plain");
        }
    });
}

int Bind(httplib::Server& server, int port)
{
    // The library's default would share a port that is taken, and answer every other request.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0)
        throw Error("cannot listen on port {}: it is taken by another program, or not open to this user", port);
    return bound;
}

void Serve(const Options& options)
{
    constexpr size_t kThreads = 32; // a client keeps up to ten connections open
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    const std::string root = fmt::format("http://{}:{}", kLoopback, Bind(server, options.port));

    const Backend backend(options.settings, root, InitDataOf(options));
    Answer(server, "/init", [&](const auto& request) { return backend.AnswerInitForm(FieldsOf(request)); });
    Answer(server, "/init/v2",
           [&](const auto& request) { return backend.AnswerSignedInit(HeadersOf(request), request.body); });
    Answer(server, Backend::kPicturePath, [&](const auto& request) {
        return backend.AnswerLoadingPicture(FieldsOf(request), LoadingPictures(options.cdn));
    });
    if (!server.set_mount_point("/", options.cdn))
        throw Error("{} is no folder", options.cdn.string());
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        fmt::print(stderr, "{} {} {}\n", request.method, request.path, response.status);
    });

    fmt::print(stderr, "listening on {}\n", root);
    server.listen_after_bind();
}

} // namespace
} // namespace vandrel::standins

int main(int argc, char** argv)
{
    using namespace vandrel::standins;

    Options options;
    CLI::App command("Answers the client's init request (/init, /init/v2) and serves its content, on loopback.");
    command.add_option("--port", options.port, "0 for any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--cdn", options.cdn, "The folder that holds Android/; by default the build's cdn/");
    command.add_option("--settings", options.settings, "The build settings of the client; by default this build's");
    command.add_option("--init-data", options.initData, "NAME=VALUE: a member of the init reply");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? EXIT_SUCCESS : kBadOptions;
    }

    try {
        Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vandrel-serve: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
