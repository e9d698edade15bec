// The file logger: tagged, time-stamped entries in one file a day, each flushed before its call returns. From its first
// use on it also copies the engine's errors and exceptions. Safe on any thread.
#pragma once

#include "engine/reflect/Object.h"

#include <atomic>

namespace vandrel {

enum class LogLevel { DEBUG = 1, INFO = 2, WARNING = 4, ERROR = 8, SYS_ERROR = 16, SYS_EXCEPTION = 32 };

class LoggerHelper {
public:
    static void Describe(TypeBuilder<LoggerHelper>& type);

    // Sets the logger up, as the first of any other call would.
    static void Init();

    static void Log(const std::string& message, bool isShowStack = false);
    static void LogDebug(const std::string& message, bool isShowStack = false);
    static void LogWarning(const std::string& message, bool isShowStack = false);
    static void LogError(const std::string& message, bool isShowStack = false);
    static void LogDeviceInfo();

    // One line for each frame, from the caller outwards.
    static std::string GetStacksInfo();
    static void FlushQueueLog();

    // Switches the engine's log, not this one.
    static void SetLogEnabled(bool isEnabled);

    // Ends writing for the rest of the process.
    static void Release();

    static inline std::atomic<bool> isLogDebug = true;
};

} // namespace vandrel
