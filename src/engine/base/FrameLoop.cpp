/*
 * Holds the registered work and runs it frame by frame. RunFrame and Step differ only in how they
 * advance the clock, which comes before any work, so all phases of a frame see the new time. Work
 * then flows from the posted list through the phases, with the fixed ones repeated in the middle.
 * Only the posted list is locked, since it is the one that other threads fill.
 */
#include "engine/base/FrameLoop.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

namespace vandrel {
namespace {

struct Schedule {
    // A list stays valid while it is walked, so work may add to the phase that is running; the
    // addition is reached in the same pass. The size follows from Destruction, which must stay the
    // last phase.
    std::array<std::list<FrameLoop::Work>, static_cast<size_t>(Phase::Destruction) + 1> phases;
    std::vector<FrameLoop::Work> shutdown;
    std::mutex postedMutex;
    std::vector<FrameLoop::Work> posted;
};

std::atomic<int> outsideWorkCount = 0;

// Takes the whole list and releases the lock before anything runs. Posted work may therefore post
// again without a deadlock, and that work waits for the next frame.
std::vector<FrameLoop::Work> TakePosted()
{
    Schedule& schedule = Immortal<Schedule>();
    const std::scoped_lock lock(schedule.postedMutex);
    return std::exchange(schedule.posted, {});
}

void RunPhases(Phase first, Phase last)
{
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase)
        for (const FrameLoop::Work& work : Immortal<Schedule>().phases[phase])
            Guarded(work);
}

void RunAllPhases(bool (*beginFixedStep)(), void (*endFixedStep)())
{
    for (const FrameLoop::Work& work : TakePosted())
        Guarded(work);
    RunPhases(Phase::Events, Phase::Start);
    // With two steps due, FixedUpdate and Physics run as a pair twice; with none due, they are
    // skipped.
    for (; beginFixedStep(); endFixedStep())
        RunPhases(Phase::FixedUpdate, Phase::Physics);
    RunPhases(Phase::Input, Phase::Destruction);
}

} // namespace

void FrameLoop::Add(Phase phase, Work work)
{
    TakeMainThreadIfNone();
    Immortal<Schedule>().phases[static_cast<size_t>(phase)].push_back(std::move(work));
}

void FrameLoop::Post(Work work)
{
    Schedule& schedule = Immortal<Schedule>();
    const std::scoped_lock lock(schedule.postedMutex);
    schedule.posted.push_back(std::move(work));
}

void FrameLoop::RunFrame()
{
    BecomeMainThread();
    Time::AdvanceByWallClock();
    RunAllPhases(Time::BeginFixedStep, Time::EndFixedStep);
}

void FrameLoop::Step(double seconds)
{
    BecomeMainThread();
    Time::AdvanceBy(seconds);
    RunAllPhases(Time::BeginFixedStep, Time::EndFixedStep);
}

void FrameLoop::AtShutdown(Work work)
{
    TakeMainThreadIfNone();
    Immortal<Schedule>().shutdown.push_back(std::move(work));
}

void FrameLoop::Shutdown()
{
    std::vector<Work>& shutdown = Immortal<Schedule>().shutdown;
    while (!shutdown.empty()) {
        // Taken out of the list before it runs, because the work may add more shutdown work, which
        // then runs next.
        const Work work = std::move(shutdown.back());
        shutdown.pop_back();
        Guarded(work);
    }
    // Work still posted by now is dropped without being run.
    TakePosted();
}

bool FrameLoop::IsWaitingForOutside()
{
    return outsideWorkCount > 0;
}

void FrameLoop::TakeMainThreadIfNone()
{
    // Succeeds only while no thread is marked, so later calls change nothing. BecomeMainThread
    // overwrites the mark instead. Relaxed order is enough, as only the address itself is
    // compared.
    const char* none = nullptr;
    mainThread.compare_exchange_strong(none, &threadMark, std::memory_order_relaxed);
}

void FrameLoop::BecomeMainThread()
{
    mainThread.store(&threadMark, std::memory_order_relaxed);
}

OutsideWork::OutsideWork()
{
    ++outsideWorkCount;
}
OutsideWork::~OutsideWork()
{
    --outsideWorkCount;
}

} // namespace vandrel
