#include "engine/replay/Replay.h"

#include "engine/base/Error.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/replay/ReplayCommand.h"

#include <deque>

namespace vandrel {

namespace {

constexpr double kPatienceSeconds = 30;
constexpr int kFailureCode = 1;

struct Line {
    std::string label; // for messages: where it stands and what it says
    ReplayCommand command;
};

std::deque<Line> ReadLines(const fs::path& file)
{
    std::deque<Line> lines;
    int number = 0;
    for (const std::string& raw : Split(WithoutByteOrderMark(ReadFile(file)), '\n')) {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        const std::string_view text = Trim(raw);
        if (text.empty() || text.starts_with('#'))
            continue;
        try {
            lines.push_back({fmt::format("{}: \"{}\"", place, text), ReplayCommand::Parse(text)});
        } catch (const Error& error) {
            throw Error("{}: {}", place, error.what());
        }
    }
    return lines;
}

// Carries out at most one command a frame, and only once the game has seen all the input of the one before.
class Player {
public:
    explicit Player(std::deque<Line> lines) : lines(std::move(lines)) {}

    void operator()()
    {
        if (lines.empty() || !InputQueue::IsEmpty() || Time::Realtime() < dueAt.value_or(0))
            return;
        try {
            Attempt(lines.front().command);
        } catch (const std::exception& fault) {
            Log::Error("{} failed: {}", lines.front().label, fault.what());
            Application::Quit(kFailureCode);
        }
    }

private:
    void Attempt(const ReplayCommand& command)
    {
        dueAt = dueAt.value_or(Time::Realtime());
        if (command.attempt()) {
            dueAt = Time::Realtime() + command.pause;
            lines.pop_front();
        } else if (Time::Realtime() - *dueAt > kPatienceSeconds) {
            throw Error("no such object was active and within reach for {} seconds", kPatienceSeconds);
        }
    }

    std::deque<Line> lines;
    std::optional<double> dueAt; // of the first line
};

} // namespace

void Replay::Play(const fs::path& file)
{
    // At this point the frame has been laid out, so places and screenshots are what a player would see.
    FrameLoop::Add(Phase::Present, Player(ReadLines(file)));
}

} // namespace vandrel
