// Work that spans frames, written as a coroutine and owned by the component that starts it:
//
//     Routine Door::CloseLater(float seconds)     // parameters by value
//     {
//         co_await WaitSeconds(seconds);
//         co_await SwingShut();                   // another Routine
//     }
//
// GCC 12 destroys a capturing lambda twice when it is written inside a co_await expression: name it on the line before.
#pragma once

#include "engine/reflect/Ref.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <string>

namespace vandrel {

class Component;
struct RunningRoutine;

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine();

    // Awaiting a routine runs it to its end. What it throws comes out in the one that waits.
    bool await_ready() const { return false; }
    void await_suspend(Handle waiting);
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class For { GameTime, RealTime, Condition, EndOfFrame };

    bool await_ready() const { return what == For::Condition && condition(); }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const {}

    For what;
    double until = 0;
    std::function<bool()> condition;
};

// The timed waits take at least one frame.
Wait NextFrame();
Wait WaitSeconds(double seconds);
Wait WaitRealSeconds(double seconds);
Wait WaitEndOfFrame();

// Asked at once, and then once a frame.
Wait WaitUntil(const std::function<bool()>& condition);

// A started routine. It does not keep the routine going, and is harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    // A routine that stops itself runs on to its next wait.
    void Stop() const;
    Wait WaitForEnd() const;

private:
    friend class Component;
    friend class Routines;

    std::weak_ptr<RunningRoutine> running;
};

// The scheduler behind Component::StartRoutine.
class Routines {
public:
    // Runs the routine up to its first wait.
    static RoutineHandle Start(Routine routine, Component& owner, std::string callName = {});
    static void AddToFrame();
};

} // namespace vandrel
