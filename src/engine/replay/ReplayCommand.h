// One line of a replay.
#pragma once

#include <functional>
#include <string_view>

namespace vandrel {

struct ReplayCommand {
    // Throws for a line that is no command.
    static ReplayCommand Parse(std::string_view line);

    // Asked once a frame until it answers true. Throws when it never can.
    std::function<bool()> attempt;

    // How long to hold the next command back afterwards.
    double pause = 0;
};

} // namespace vandrel
