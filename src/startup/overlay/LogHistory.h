// The latest entries of the engine log, from the moment that this is made. Both their number and their length are
// bounded.
#pragma once

#include "engine/base/Log.h"

#include <deque>
#include <mutex>
#include <vector>

namespace vandrel {

class LogHistory {
public:
    static constexpr size_t kMostEntries = 300;
    static constexpr size_t kMostCharacters = 1000; // of a message, and of its stack

    LogHistory();
    ~LogHistory();

    // The oldest first. A copy, since any thread may log meanwhile.
    std::vector<LogEntry> Entries() const;
    void Clear();

private:
    void Add(const LogEntry& entry);

    mutable std::mutex mutex;
    std::deque<LogEntry> entries;
    const int hook;
};

} // namespace vandrel
