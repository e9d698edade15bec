// Plays a player's input from a file, one command a line, through the same door as a finger.
#pragma once

#include <filesystem>

namespace vandrel {

class Replay {
public:
    // Adds the playing to the frame. Throws for a file that cannot be read or has a faulty line.
    // A command that cannot be carried out within 30 seconds ends the run with code 1.
    static void Play(const std::filesystem::path& file);
};

} // namespace vandrel
