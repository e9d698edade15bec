/*
 * Appends lines to one text file a day: the constructor opens it, WriteLine flushes each line, and
 * DeleteOldLogs clears out the other text files.
 */
#include "core/logging/LogWriter.h"

#include "core/system/LocalTime.h"
#include "engine/platform/Application.h"

namespace vandrel {

fs::path LogWriter::LogPath()
{
    return Application::Info().dataFolder / "log";
}

// The name is fixed here, so a process that runs past midnight stays with the same file.
LogWriter::LogWriter() : m_logFilePath(LogPath() / fmt::format("log_{}.txt", LocalTime::Now().Format("yyyyMMdd")))
{
    std::error_code showsWhenOpening;
    fs::create_directories(LogPath(), showsWhenOpening);
    m_fs.open(m_logFilePath, std::ios::app);
    if (!m_fs.is_open())
        Log::Error("cannot open {}: {}", m_logFilePath.string(), std::generic_category().message(errno));
}

void LogWriter::WriteLine(std::string_view text)
{
    if (!m_fs.is_open())
        return;
    // Resets the error state of an earlier failure, so that each line gets a fresh attempt.
    m_fs.clear();
    m_fs << text << std::endl;
    if (m_fs.fail() && !std::exchange(hasReportedFailure, true))
        throw Error("cannot write {}: {}", m_logFilePath.string(), std::generic_category().message(errno));
}

void LogWriter::DeleteOldLogs() const
{
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ignored;
    for (const fs::path& file : fs::directory_iterator(LogPath(), ignored))
        if (file.extension() == ".txt" && file != m_logFilePath && IsFile(file))
            fs::remove(file, ignored);
}

} // namespace vandrel
