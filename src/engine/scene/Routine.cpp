#include "engine/scene/Routine.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace vandrel {

struct RunningRoutine {
    explicit RunningRoutine(Routine routine) : root(std::move(routine)) { Enter(root->handle); }

    void Enter(Routine::Handle handle)
    {
        handle.promise().running = this;
        stack.push_back(handle);
    }

    // Runs until the next wait, into and out of the routines that are awaited on the way.
    void Resume()
    {
        isExecuting = true;
        wait.reset();
        while (!wait && !isStopped && !stack.empty()) {
            const Routine::Handle innermost = stack.back();
            innermost.resume();
            if (innermost.done())
                stack.pop_back();
        }
        isExecuting = false;
        waitingSince = Time::FrameCount();
        if (stack.empty())
            Guarded([&] { root->await_resume(); });
        if (stack.empty() || isStopped)
            Stop();
    }

    void Stop()
    {
        isStopped = true;
        if (isExecuting)
            return;
        wait.reset();
        root.reset();
    }

    bool IsDue(Phase phase)
    {
        constexpr double kRounding = 1e-6;
        if (isStopped || isExecuting)
            return false;
        if (wait->what == Wait::For::EndOfFrame)
            return phase == Phase::EndOfFrame;
        if (phase != Phase::Routines || waitingSince == Time::FrameCount())
            return false;
        if (wait->what == Wait::For::Condition)
            return AskCondition();
        return (wait->what == Wait::For::GameTime ? Time::Now() : Time::Realtime()) + kRounding >= wait->until;
    }

    // The condition may throw, or stop the routine that it belongs to.
    bool AskCondition()
    {
        bool holds = false;
        isExecuting = true;
        const bool answered = Guarded([&] { holds = wait->condition(); });
        isExecuting = false;
        if (!answered || isStopped)
            Stop();
        return holds && !isStopped;
    }

    std::optional<Routine> root;
    std::vector<Routine::Handle> stack;
    std::optional<Wait> wait;
    int waitingSince = 0;
    bool isExecuting = false;
    bool isStopped = false;
};

namespace {

using RunningRoutines = std::vector<std::shared_ptr<RunningRoutine>>;

void ResumeDue(Phase phase)
{
    RunningRoutines& all = Immortal<RunningRoutines>();
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (RunningRoutine& routine = *all[i]; routine.IsDue(phase))
            routine.Resume();
    std::erase_if(all, [](const auto& routine) { return routine->isStopped; });
}

} // namespace

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

void Routine::await_suspend(Handle waiting)
{
    waiting.promise().running->Enter(handle);
}

void Routine::await_resume() const
{
    if (handle.promise().failure)
        std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting)
{
    waiting.promise().running->wait = *this;
}

Wait NextFrame()
{
    return WaitSeconds(0);
}
Wait WaitSeconds(double seconds)
{
    return {Wait::For::GameTime, seconds > 0 ? Time::Now() + seconds : 0};
}
Wait WaitRealSeconds(double seconds)
{
    return {Wait::For::RealTime, seconds > 0 ? Time::Realtime() + seconds : 0};
}
Wait WaitEndOfFrame()
{
    return {Wait::For::EndOfFrame};
}
Wait WaitUntil(const std::function<bool()>& condition)
{
    return {Wait::For::Condition, 0, condition};
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = running.lock();
    return routine && !routine->isStopped;
}

void RoutineHandle::Stop() const
{
    if (const auto routine = running.lock(); routine && !routine->isStopped)
        routine->Stop();
}

Wait RoutineHandle::WaitForEnd() const
{
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Routine routine, Component& owner, std::string callName)
{
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    Immortal<RunningRoutines>().push_back(running);
    RoutineHandle handle;
    handle.running = running;
    std::erase_if(owner.routines, [](const Component::OwnedRoutine& owned) { return !owned.handle.IsRunning(); });
    owner.routines.push_back({handle, std::move(callName)});
    running->Resume();
    return handle;
}

void Routines::AddToFrame()
{
    for (const Phase phase : {Phase::Routines, Phase::EndOfFrame})
        FrameLoop::Add(phase, [phase] { ResumeDue(phase); });
}

} // namespace vandrel
