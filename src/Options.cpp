#include "Options.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

namespace vandrel {
namespace {

constexpr int kBadOptions = 2;
constexpr int kLargestSide = 16384;
constexpr double kLongestStep = 3600;

fs::path InstalledAppFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app";
}

fs::path UserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "vandrel";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/vandrel";
}

void ReadSize(const std::string& text, Options& options)
{
    const std::vector<std::string> sides = Split(text, 'x');
    options.width = ParseNumber<int>(sides.front()).value_or(0);
    options.height = sides.size() == 2 ? ParseNumber<int>(sides.back()).value_or(0) : 0;
    if (std::min(options.width, options.height) < 1 || std::max(options.width, options.height) > kLargestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 720x1280");
}

void ReadStep(double seconds, Options& options)
{
    if (!(seconds > 0 && seconds <= kLongestStep))
        throw CLI::ValidationError("--step", "expected more than 0 seconds and at most an hour");
    options.step = seconds;
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv)
{
    Options options = {.app = InstalledAppFolder(), .data = UserDataFolder()};

    CLI::App line("The Vandrel client.", "vandrel");
    line.add_option("--app", options.app, "The installed application")->check(CLI::ExistingDirectory);
    line.add_option("--data", options.data, "Where caches, logs and preferences are kept")->type_name("DIR");
    line.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    line.add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "The screen, in pixels")
        ->type_name("WxH")
        ->default_str("720x1280");
    line.add_flag("--headless", options.headless, "No window and no sound card");
    line.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
    line.add_option_function<double>(
            "--step", [&](double seconds) { ReadStep(seconds, options); },
            "Count this long for each frame, and do not sleep")
        ->type_name("SECONDS");
    line.add_option("--replay", options.replay, "Play input from a file")->check(CLI::ExistingFile);

    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& complaint) {
        return line.exit(complaint) == 0 ? 0 : kBadOptions;
    }
    return options;
}

} // namespace vandrel
