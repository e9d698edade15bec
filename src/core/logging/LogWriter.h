// The open log file of the day. Its owner keeps threads apart.
#pragma once

#include "engine/base/Files.h"

#include <fstream>

namespace vandrel {

class LogWriter {
public:
    static fs::path LogPath();

    // Opens today's file for appending. When that fails, the failure is logged and all lines are dropped.
    LogWriter();

    // Flushes the line. Throws for the first write that fails; later failures are silent.
    void WriteLine(std::string_view text);

    // Deletes every other ".txt" file of the folder.
    void DeleteOldLogs() const;

private:
    fs::path m_logFilePath;
    std::ofstream m_fs;
    bool hasReportedFailure = false;
};

} // namespace vandrel
