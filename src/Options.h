// The client's command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace vandrel {

struct Options {
    std::filesystem::path app;
    std::filesystem::path data;
    std::filesystem::path replay;
    std::string scene = "Boot";
    int width = 720;
    int height = 1280;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> step;
};

// The options, or the exit code after the help or a complaint has been printed.
std::variant<Options, int> ParseOptions(int argc, char** argv);

} // namespace vandrel
