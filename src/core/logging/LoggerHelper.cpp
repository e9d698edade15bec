/*
 * Writes tagged entries to the day's file, both for callers and for errors caught from the
 * engine's log. The LoggerHelper functions reach one FileLogger through Logger(), and building it
 * deletes old logs and installs the hook. WriteLog queues an entry and then calls Flush, which
 * drains the queue in order under a mutex. A failed write is reported to the engine's log, with a
 * per-thread flag that stops the hook from sending it back here.
 */
#include "core/logging/LoggerHelper.h"

#include "core/logging/CallStack.h"
#include "core/logging/LogWriter.h"
#include "core/system/LocalTime.h"
#include "core/system/PlatformUtility.h"
#include "engine/base/Immortal.h"
#include "engine/platform/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"

#include <mutex>
#include <queue>

namespace vandrel {
namespace {

const char* TagOf(LogLevel level)
{
    switch (level) {
    case LogLevel::DEBUG: return " [DEBUG] ";
    case LogLevel::INFO: return " [LOG] ";
    case LogLevel::WARNING: return " [WARNING] ";
    case LogLevel::ERROR: return " [ERROR] ";
    case LogLevel::SYS_ERROR: return " [SYS_ERROR] ";
    case LogLevel::SYS_EXCEPTION: return " [SYS_EXCEPTION] ";
    }
    // Reached only for a value outside the enumerators, whose entry then carries no tag.
    return "";
}

// m_Flushlocker guards both the queue and the writer. Entries leave in the order they were pushed,
// whichever thread's Flush writes them.
class FileLogger {
public:
    FileLogger()
    {
        m_logWriter->DeleteOldLogs();
        // The members are built before the hook exists, so an error logged while LogWriter opens
        // its file does not come back into a half-built logger. The hook holds a bare this, so the
        // logger has to outlive it.
        Log::AddHook([this](const LogEntry& entry) { HandleLog(entry); });
    }

    void WriteLog(LogLevel level, const std::string& message, const std::string& stack = "")
    {
        {
            // The inner scope releases the mutex before Flush, which locks it again; std::mutex is
            // not recursive, so holding it would deadlock.
            const std::scoped_lock lock(m_Flushlocker);
            // WriteLine adds a line end of its own, so an entry without a stack is followed by a
            // blank line.
            logQueue.push(LocalTime::Now().Format("yyyy-MM-dd HH:mm:ss,fff") + TagOf(level) + message + "\n" + stack);
        }
        Flush();
    }

    void WriteDeviceInfo()
    {
        const SystemInfo::GraphicsDevice graphics = SystemInfo::Graphics();
        const bool isPhone = PlatformUtility::IsAndroid() || PlatformUtility::IsIPhone();
        // Each line is an entry with its own time stamp, so entries of other threads may fall
        // between them.
        for (const std::string& line : {
                 std::string("**************************** Device Info*****************************"),
                 "deviceModel => " + SystemInfo::DeviceModel(),
                 "deviceName => " + SystemInfo::DeviceName(),
                 "deviceUniqueIdentifier => " + deviceIdentifier,
                 fmt::format("graphicsDeviceID => {}", graphics.id),
                 "graphicsDeviceName => " + graphics.name,
                 fmt::format("graphicsMemorySize => {}", graphics.memoryMegabytes),
                 "operatingSystem => " + SystemInfo::OperatingSystem(),
                 fmt::format("systemMemorySize => {}", SystemInfo::MemoryMegabytes()),
                 "Platform:" + (isPhone ? PlatformUtility::PlatformStr() : "Other"),
                 std::string("*********************************************************************"),
             })
            WriteLog(LogLevel::INFO, line);
    }

    void Flush()
    {
        try {
            const std::scoped_lock lock(m_Flushlocker);
            while (!logQueue.empty()) {
                // The entry leaves the queue before it is written. If WriteLine throws, that entry
                // is dropped and the rest wait for the next Flush.
                const std::string entry = std::move(logQueue.front());
                logQueue.pop();
                // After Close there is no writer; the queue is still emptied, so it does not grow.
                if (m_logWriter)
                    m_logWriter->WriteLine(entry);
            }
        } catch (const std::exception& failure) { // reported without the lock, since the engine's log has its own
            isReportingFailure = true;
            Log::Error("{}", failure.what());
            isReportingFailure = false;
        }
    }

    // Flush has to run before the lock is taken here, since it takes the same mutex itself.
    void Close()
    {
        Flush();
        const std::scoped_lock lock(m_Flushlocker);
        m_logWriter.reset();
    }

private:
    void HandleLog(const LogEntry& entry)
    {
        // Entries below Error are left out, which relies on the order of the LogKind values. The
        // flag belongs to one thread, so errors from other threads are still recorded meanwhile.
        if (entry.kind < LogKind::Error || isReportingFailure)
            return;
        WriteLog(entry.kind == LogKind::Error ? LogLevel::SYS_ERROR : LogLevel::SYS_EXCEPTION, entry.message,
                 entry.stack);
        // One engine error thus makes 12 entries: itself and the 11 lines of device information.
        WriteDeviceInfo();
    }

    static inline thread_local bool isReportingFailure = false;

    const std::string deviceIdentifier = SystemInfo::DeviceIdentifier();
    std::mutex m_Flushlocker;
    std::optional<LogWriter> m_logWriter{std::in_place};
    std::queue<std::string> logQueue;
};

FileLogger& Logger()
{
    return Immortal<FileLogger>();
}

void Write(LogLevel level, const std::string& message, bool isShowStack)
{
    Logger().WriteLog(level, message, isShowStack ? LoggerHelper::GetStacksInfo() : "");
}

} // namespace

void LoggerHelper::Describe(TypeBuilder<LoggerHelper>& type)
{
    // A function pointer does not carry C++ default arguments, so the false for isShowStack is
    // given again here.
    type.ForScripts()
        .StaticProperty(
            "isLogDebug", [] { return isLogDebug.load(); }, [](bool isOn) { isLogDebug = isOn; })
        .Function("Init", &Init)
        .Function("Log", &Log, false)
        .Function("LogDebug", &LogDebug, false)
        .Function("LogWarning", &LogWarning, false)
        .Function("LogError", &LogError, false)
        .Function("LogDeviceInfo", &LogDeviceInfo)
        .Function("GetStacksInfo", &GetStacksInfo)
        .Function("FlushQueueLog", &FlushQueueLog)
        .Function("SetLogEnabled", &SetLogEnabled)
        .Function("Release", &Release);
}

void LoggerHelper::Init()
{
    Logger();
}

void LoggerHelper::Log(const std::string& message, bool isShowStack)
{
    Write(LogLevel::INFO, message, isShowStack);
}

void LoggerHelper::LogDebug(const std::string& message, bool isShowStack)
{
    // Comes before the test, so that the hook is installed even when debug entries are switched
    // off.
    Init();
    if (isLogDebug)
        Write(LogLevel::DEBUG, message, isShowStack);
}

void LoggerHelper::LogWarning(const std::string& message, bool isShowStack)
{
    Write(LogLevel::WARNING, message, isShowStack);
}

void LoggerHelper::LogError(const std::string& message, bool isShowStack)
{
    Write(LogLevel::ERROR, message, isShowStack);
}

void LoggerHelper::LogDeviceInfo()
{
    Logger().WriteDeviceInfo();
}

std::string LoggerHelper::GetStacksInfo()
{
    Init();
    return CallStack();
}

void LoggerHelper::FlushQueueLog()
{
    Logger().Flush();
}

void LoggerHelper::SetLogEnabled(bool isEnabled)
{
    Init();
    // Qualified, because inside this class plain Log means the member function.
    vandrel::Log::SetEnabled(isEnabled);
}

void LoggerHelper::Release()
{
    // The hook stays installed; entries that arrive later are queued and then discarded by Flush.
    Logger().Close();
}

} // namespace vandrel
