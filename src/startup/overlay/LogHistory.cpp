#include "startup/overlay/LogHistory.h"

#include "engine/base/Strings.h"

namespace vandrel {
namespace {

std::string Shortened(const std::string& text)
{
    std::string_view rest = text;
    for (size_t count = 0; count < LogHistory::kMostCharacters && !rest.empty(); ++count)
        TakeCodePoint(rest);
    return rest.empty() ? text : text.substr(0, text.size() - rest.size()) + "...";
}

} // namespace

LogHistory::LogHistory() : hook(Log::AddHook([this](const LogEntry& entry) { Add(entry); })) {}

LogHistory::~LogHistory()
{
    Log::RemoveHook(hook);
}

std::vector<LogEntry> LogHistory::Entries() const
{
    const std::scoped_lock lock(mutex);
    return {entries.begin(), entries.end()};
}

void LogHistory::Clear()
{
    const std::scoped_lock lock(mutex);
    entries.clear();
}

void LogHistory::Add(const LogEntry& entry)
{
    const std::scoped_lock lock(mutex);
    entries.push_back({entry.kind, Shortened(entry.message), Shortened(entry.stack)});
    if (entries.size() > kMostEntries)
        entries.pop_front();
}

} // namespace vandrel
