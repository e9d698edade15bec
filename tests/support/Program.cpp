/*
 * Starts a built program as a child process with both output streams in one log file, then follows
 * it by polling that file and the process state. HasEnded is the one place that stores the exit
 * code, and the waiting and signalling methods go through it. Waits are bounded by kPatience, so a
 * hung child cannot hang the test run.
 */
#include "support/Program.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace vandrel::test {

namespace {

constexpr int kSignalExitBase = 128;
constexpr std::chrono::milliseconds kPollInterval{5};

// The pointers lead into the given strings, which must outlive the result and stay unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The given entries replace inherited ones of the same name.
void AddInherited(std::vector<std::string>& environment)
{
    for (char** entry = environ; *entry; ++entry) {
        // The '=' is kept in the name so that a given PATH=x replaces PATH but not PATHEXT.
        const std::string name = Split(*entry, '=').front() + '=';
        if (std::ranges::none_of(environment, [&](const std::string& given) { return given.starts_with(name); }))
            environment.emplace_back(*entry);
    }
}

// Returns alike on success and on timeout, so callers check the state themselves afterwards.
void PollUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + Program::kPatience;
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPollInterval);
}

} // namespace

Program::Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment)
{
    const std::string path = BuildFolder() / "bin" / name;
    arguments.insert(arguments.begin(), path);
    AddInherited(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "log").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Must follow the opening of the log: standard output becomes a copy of the new standard
    // error, and both share one file position, so neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    // The temporary pointer lists live until this statement ends, which is long enough for the
    // spawn. The error is returned, not left in errno.
    const int error = posix_spawn(&process, path.c_str(), &actions, nullptr, NullTerminated(arguments).data(),
                                  NullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error)
        throw Error("cannot start {}: {}", path, std::strerror(error));
}

Program::~Program()
{
    if (HasEnded())
        return;
    Signal(SIGKILL);
    waitpid(process, nullptr, 0);
}

std::string Program::Log() const
{
    return ReadFile(folder / "log");
}

bool Program::WaitForLog(std::string_view text)
{
    PollUntil([&] { return HasEnded() || Contains(Log(), text); });
    // Looks once more, because the text may have been written just before the program ended.
    return Contains(Log(), text);
}

void Program::Signal(int signal)
{
    if (!HasEnded())
        kill(process, signal);
}

ProgramResult Program::Wait()
{
    PollUntil([&] { return HasEnded(); });
    // Does nothing if the program has ended. Otherwise the second poll collects the killed child,
    // whose exit code becomes 128 + 9 = 137.
    Signal(SIGKILL);
    PollUntil([&] { return HasEnded(); });
    return {exitCode, Log()};
}

bool Program::HasEnded()
{
    int status = 0;
    // Once the child is collected its process id may be reused, so a stored exit code stops
    // further waitpid calls, and Signal asks here first.
    if (exitCode < 0 && waitpid(process, &status, WNOHANG) == process)
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalExitBase + WTERMSIG(status);
    return exitCode >= 0;
}

ProgramResult RunReplay(const fs::path& data, std::string_view replay, std::vector<std::string> moreArguments)
{
    const TemporaryFolder folder;
    WriteFile(folder / "replay.txt", replay);
    std::vector<std::string> arguments{"--headless",         "--step", "0.02", "--data", data, "--replay",
                                       folder / "replay.txt"};
    arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
    return Program("vandrel", arguments).Wait();
}

} // namespace vandrel::test
