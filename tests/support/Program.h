// Runs a built program as a user would, for the tests in tests/e2e.
#pragma once

#include "support/Folders.h"

#include <chrono>
#include <string>
#include <vector>

namespace vandrel::test {

struct ProgramResult {
    int exitCode;    // 128 plus the signal's number when a signal ended it
    std::string log; // standard output and standard error
};

// A child process, which is killed with this object if it still runs.
class Program {
public:
    static constexpr std::chrono::seconds kPatience{180};

    // `name` is a program in the build's bin/, or a full path. Each entry of `environment` is NAME=value.
    Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment = {});
    Program(const Program&) = delete;
    ~Program();

    std::string Log() const;

    // False when the program ends, or patience does, without the text in its log.
    bool WaitForLog(std::string_view text);
    void Signal(int signal);

    // Kills a program that outlasts patience.
    ProgramResult Wait();

private:
    bool HasEnded();

    TemporaryFolder folder;
    int process = 0;
    int exitCode = -1;
};

// Runs the client headless on stepped frames, with this data folder, until the replay quits it.
ProgramResult RunReplay(const std::filesystem::path& data, std::string_view replay,
                        std::vector<std::string> moreArguments = {});

} // namespace vandrel::test
