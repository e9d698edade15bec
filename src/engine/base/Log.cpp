/*
 * Prints the entries that pass the switch and the filter to standard error, then hands them to the
 * hooks. The two settings are atomics read without the lock, while printing and the hooks share
 * one mutex, so entries from different threads do not mix.
 */
#include "engine/base/Log.h"

#include "engine/base/Immortal.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

namespace vandrel {
namespace {

// Indexed by LogKind, so the order must match the enumeration.
constexpr const char* kTags[] = {"[info]", "[warning]", "[error]", "[exception]"};

struct Sinks {
    // Recursive, because a hook may log, or add and remove hooks, on the thread that already holds
    // it.
    std::recursive_mutex mutex;
    std::map<int, Log::Hook> hooks;
    int lastId = 0;
    bool insideHook = false;
};

std::atomic<LogKind> filter = LogKind::Info;
std::atomic<bool> isEnabled = true;

void Print(const LogEntry& entry)
{
    const std::string line = fmt::format("{} {}\n{}{}", kTags[static_cast<int>(entry.kind)], entry.message, entry.stack,
                                         entry.stack.empty() ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Log::Exception(const std::exception& exception)
{
    Write({LogKind::Exception, exception.what()});
}

void Log::Write(const LogEntry& entry)
{
    if (!isEnabled || entry.kind < filter)
        return;
    Sinks& sinks = Immortal<Sinks>();
    const std::scoped_lock lock(sinks.mutex);
    Print(entry);
    // An entry logged by a hook has been printed by now and stops here; passing it on could
    // recurse without end.
    if (sinks.insideHook)
        return;
    sinks.insideHook = true;
    // Walks a copy, so that a hook may change the list. One removed meanwhile still gets this
    // entry.
    for (const auto& hook : std::map(sinks.hooks))
        Guarded([&] { hook.second(entry); });
    sinks.insideHook = false;
}

void Log::SetFilter(LogKind least)
{
    filter = least;
}

void Log::SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

LogKind Log::Filter()
{
    return filter;
}

int Log::AddHook(Hook hook)
{
    Sinks& sinks = Immortal<Sinks>();
    const std::scoped_lock lock(sinks.mutex);
    sinks.hooks[++sinks.lastId] = std::move(hook);
    return sinks.lastId;
}

void Log::RemoveHook(int id)
{
    Sinks& sinks = Immortal<Sinks>();
    const std::scoped_lock lock(sinks.mutex);
    sinks.hooks.erase(id);
}

void Log::Format(LogKind kind, fmt::string_view format, fmt::format_args args)
{
    // Spares the formatting of entries that Write would drop.
    if (kind >= filter)
        Write({kind, fmt::vformat(format, args)});
}

} // namespace vandrel
