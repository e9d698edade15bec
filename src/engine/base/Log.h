// The engine log: standard error, behind a filter, with hooks for those who want a copy. Safe on any thread.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

namespace vandrel {

enum class LogKind { Info, Warning, Error, Exception };

struct LogEntry {
    LogKind kind;
    std::string message;
    std::string stack; // a script's traceback, where there is one
};

class Log {
public:
    using Hook = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogKind::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogKind::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Format(LogKind::Error, format, fmt::make_format_args(args...));
    }

    static void Exception(const std::exception& exception);
    static void Write(const LogEntry& entry);

    // Entries below this kind are dropped.
    static void SetFilter(LogKind least);
    static LogKind Filter();

    // While off, every entry is dropped, whatever the filter.
    static void SetEnabled(bool enabled);

    // A hook runs on the thread that logs, one entry at a time. What it logs itself reaches no hook.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

private:
    static void Format(LogKind kind, fmt::string_view format, fmt::format_args args);
};

// Runs code that is not the caller's own: what it throws is logged and goes no further. False when it threw.
template <class Callable>
bool Guarded(Callable&& callable)
{
    try {
        callable();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

} // namespace vandrel
