// Callbacks that can be told apart, and lists of them.
#pragma once

#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/reflect/Ref.h"

#include <atomic>
#include <memory>
#include <vector>

namespace vandrel {

template <class Signature>
class Delegate;

// A std::function with an identity: copies are equal, and so are two delegates made from one script function.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Delegate() = default;

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::constructible_from<Function, Callable>)
        Delegate(Callable callable, const void* identity = nullptr)
    {
        if (Function made(std::move(callable)); made) {
            function = std::make_shared<Function>(std::move(made));
            this->identity = identity ? identity : function.get();
        }
    }

    explicit operator bool() const { return function != nullptr; }
    bool operator==(const Delegate& other) const { return identity == other.identity; }

    // The callee may replace or clear the delegate while it runs.
    Result operator()(Args... args) const
    {
        if (const auto running = function)
            return (*running)(std::forward<Args>(args)...);
        throw std::bad_function_call();
    }

private:
    template <class...>
    friend class Event;

    std::shared_ptr<Function> function;
    const void* identity = nullptr;
};

// The part of an Event that does not depend on its arguments.
//
// Listeners may be added and removed from any thread, also while the event is raised, and without a lock: each change
// publishes a new list by compare-and-swap. Raising is for the main thread (the one that runs the frames), and takes
// whichever list is current. A listener with an owner is added and removed on the main thread, since its owner is an
// object. A raise, an Add with an owner or a RemoveOwner on another thread is refused: it is logged as an error and
// changes nothing.
//
// Whatever thread makes a change, listeners, with their owners and functions, are let go on the main thread: a list
// that is replaced on another thread, during a raise or while another thread may read it is retired, and the main
// thread frees it at the end of the frame (CollectRetired). A Handler that the caller keeps shares the function.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    bool IsEmpty() const { return current.load(std::memory_order_acquire) == nullptr; }

    void Clear();

    // Removes everything that was added with this owner. On the main thread only.
    void RemoveOwner(const RefCounted* owner);

    // Removes the last listener of this identity.
    void RemoveIdentity(const void* identity);

    // Frees the lists that were retired, unless another thread may still be reading one. For the main thread, where
    // the frame loop calls it at the end of each frame and at shutdown; it does nothing while an event is raised.
    static void CollectRetired();

protected:
    struct Listener {
        std::shared_ptr<void> function;
        const void* identity;
        RefBase owner;
    };

    // Never changed once published. It holds its listeners through shared pointers, so that copying one on another
    // thread copies no Ref.
    struct List {
        std::vector<std::shared_ptr<const Listener>> listeners;
        List* nextRetired = nullptr;
    };

    // Held on the main thread while an event is raised: no list is freed meanwhile.
    class Raising {
    public:
        Raising() { ++raisingDepth; }
        Raising(const Raising&) = delete;
        ~Raising() { --raisingDepth; }
    };

    void Append(Listener listener);

    // Logs that the caller, on another thread than the main one, was refused.
    static void RefuseOffMainThread(const char* what);

    // Good for as long as a Raising is held.
    const List* Current() const { return current.load(std::memory_order_acquire); }

private:
    class Lists; // how lists are read, retired and freed

    // Edits a copy of the current list and publishes it, again from the start if another thread was quicker. An edit
    // that returns false leaves the list as it is.
    template <class Edit>
    void Change(Edit edit);

    // Null when there are no listeners.
    std::atomic<List*> current = nullptr;

    static inline int raisingDepth = 0; // on the main thread
};

// Calls the listeners that it had when it was raised, in order. One that throws is logged, and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = Delegate<void(Args...)>;

    // Keep the result to remove the listener later.
    Handler Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    // The listener is dropped when its owner is destroyed, so it may capture `this`. With an owner, on the main
    // thread only: elsewhere it is refused, and the result is empty.
    Handler Add(const RefCounted* owner, Handler handler)
    {
        if (!handler)
            return handler;
        if (owner && !FrameLoop::IsMainThread()) {
            RefuseOffMainThread("adding a listener with an owner");
            return {};
        }
        Append({handler.function, handler.identity, RefBase(owner)});
        return handler;
    }

    void Remove(const Handler& handler) { RemoveIdentity(handler.identity); }

    void operator()(Args... args) const
    {
        if (!FrameLoop::IsMainThread())
            return RefuseOffMainThread("raising an event");
        const Raising raising;
        if (const List* const list = Current())
            for (const auto& listener : list->listeners)
                if (!listener->owner.IsDestroyed())
                    Guarded([&] { (*static_cast<typename Handler::Function*>(listener->function.get()))(args...); });
    }
};

} // namespace vandrel
