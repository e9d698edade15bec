/*
 * Reads the command line into PackOptions, runs Pack and turns the outcome into an exit status: 2
 * for bad options, failure when packing throws. Progress and errors both go to the standard error.
 */
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv)
{
    constexpr int kBadOptions = 2;
    using namespace vandrel::pack;

    PackOptions options;
    bool quiet = false;
    CLI::App command("Packs a content folder into an application folder and a content server's folder.");
    command.add_option("--content", options.content, "The content folder")->required()->check(CLI::ExistingDirectory);
    // Left out, the path stays empty, and the packer falls back to pack.json; an absent version
    // works the same way.
    command.add_option("--description", options.description, "What goes where; by default pack.json in that folder");
    command.add_option("--settings", options.settings, "The build settings, which hold the keys")->required();
    command
        .add_option("--app", options.app,
                    "The application folder, which holds the client's resources/ and lib/; its assets/ and "
                    "resources/ are written")
        ->required();
    command.add_option("--cdn", options.cdn, "The server's folder; its Android/ is written")->required();
    command.add_option("--version", options.version, "The package version, in place of the description's");
    command.add_flag("--quiet", quiet, "Show no progress");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. For it exit() prints the help and
        // returns 0; the library's various error codes all become 2.
        return command.exit(error) == 0 ? EXIT_SUCCESS : kBadOptions;
    }

    // When quiet, the default report stays in place and drops each line, warnings included.
    if (!quiet)
        options.report = [](const std::string& line) { fmt::print(stderr, "{}\n", line); };
    try {
        Pack(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vandrel-pack: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
