// Witnesses of where things are let go, for the tests of what other threads may change.
#pragma once

#include "engine/reflect/Ref.h"

#include <atomic>
#include <thread>

namespace vandrel::test {

// Counts the witnesses that were made, and those that went on the thread that made this and on any other.
struct Releases {
    void NoteRelease() { ++(std::this_thread::get_id() == home ? atHome : elsewhere); }

    const std::thread::id home = std::this_thread::get_id();
    std::atomic<int> made = 0, atHome = 0, elsewhere = 0;
};

// For a listener's function to hold.
struct Witness {
    explicit Witness(Releases& releases) : releases(releases) { ++releases.made; }
    Witness(const Witness&) = delete;
    ~Witness() { releases.NoteRelease(); }

    Releases& releases;
};

// For a listener to be owned by, and to be the last to hold.
struct WitnessOwner : RefCounted {
    explicit WitnessOwner(Releases& releases) : releases(releases) { ++releases.made; }
    ~WitnessOwner() override { releases.NoteRelease(); }

    Releases& releases;
};

} // namespace vandrel::test
