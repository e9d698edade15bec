// The order of work within a frame. Each library adds its work to a phase when it is registered.
#pragma once

#include <atomic>
#include <functional>

namespace vandrel {

enum class Phase {
    Events, // platform events, posted messages, finished transfers, scene changes
    Start,
    FixedUpdate, // these two repeat, once for each fixed step that is due
    Physics,
    Input,
    Update,
    Routines, // and delayed calls
    Tweens,
    Animation,
    LateUpdate,
    Layout, // and meshes
    Draw,
    Gui,
    Present,
    EndOfFrame,
    Destruction,
};

// Its calls are for the main thread, the one that runs the frames, unless they say otherwise. Before the first frame,
// the thread that adds the first work is taken for it, since the engine is set up on the thread that will run it.
class FrameLoop {
public:
    using Work = std::function<void()>;

    // Work of one phase runs in the order in which it was added. What it throws is logged.
    static void Add(Phase phase, Work work);

    // Runs once, on the main thread, at the start of the next frame. Any thread may post.
    static void Post(Work work);

    // One frame that takes its length from the wall clock.
    static void RunFrame();

    // One frame that counts `seconds` on every clock.
    static void Step(double seconds);

    // For ending threads and closing devices. Runs after the scene has been torn down, the last added first.
    static void AtShutdown(Work work);
    static void Shutdown();

    // Whether anything holds an OutsideWork. Any thread may ask.
    static bool IsWaitingForOutside();

    // Any thread may ask; every raise of an event does. False everywhere until work is added or a frame runs.
    static bool IsMainThread() { return mainThread.load(std::memory_order_relaxed) == &threadMark; }

private:
    // Each thread has a mark of its own, and only the main thread stores the address of its own here: so a thread that
    // finds its own knows that it is the main one.
    static inline constinit thread_local char threadMark = 0;
    static inline std::atomic<const char*> mainThread = nullptr;

    static void TakeMainThreadIfNone();
    static void BecomeMainThread();
};

// Held, on any thread, while a transfer or a worker is under way. Stepped frames then keep to the wall clock, so that
// no time-out runs ahead of the work that it watches.
class OutsideWork {
public:
    OutsideWork();
    OutsideWork(const OutsideWork&) : OutsideWork() {}
    OutsideWork& operator=(const OutsideWork&) = default;
    ~OutsideWork();
};

} // namespace vandrel
