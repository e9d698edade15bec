// Callbacks that can be told apart, and lists of them.
#pragma once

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
// Listeners may be added and removed from any thread, also while the event is raised: each change publishes a new
// list by compare-and-swap, and raising takes whichever list is current, with no mutex. A listener is let go on the
// thread that drops the last list holding it; one with an owner is added and removed on the main thread, since its
// owner is an object.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other) : listeners(other.listeners.load()) {}

    EventBase& operator=(const EventBase& other)
    {
        listeners.store(other.listeners.load());
        return *this;
    }

    bool IsEmpty() const
    {
        const auto current = listeners.load();
        return !current || current->empty();
    }

    void Clear() { listeners.store(nullptr); }

    // Removes everything that was added with this owner.
    void RemoveOwner(const RefCounted* owner);

    // Removes the last listener of this identity.
    void RemoveIdentity(const void* identity);

protected:
    struct Listener {
        std::shared_ptr<void> function;
        const void* identity;
        RefBase owner;
    };

    // A list holds its listeners through shared pointers, so that copying one on another thread copies no Ref.
    using List = std::vector<std::shared_ptr<const Listener>>;

    void Append(Listener listener);
    std::shared_ptr<const List> Current() const { return listeners.load(); }

private:
    // Edits a copy of the current list and publishes it, again from the start if another thread was quicker.
    template <class Edit>
    void Change(const Edit& edit);

    // Replaced, never changed, so that raising the event needs no copy.
    std::atomic<std::shared_ptr<const List>> listeners;
};

// Calls the listeners that it had when it was raised, in order. One that throws is logged, and the rest still run.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = Delegate<void(Args...)>;

    // Keep the result to remove the listener later.
    Handler Add(Handler handler) { return Add(nullptr, std::move(handler)); }

    // The listener is dropped when its owner is destroyed, so it may capture `this`.
    Handler Add(const RefCounted* owner, Handler handler)
    {
        if (handler)
            Append({handler.function, handler.identity, RefBase(owner)});
        return handler;
    }

    void Remove(const Handler& handler) { RemoveIdentity(handler.identity); }

    void operator()(Args... args) const
    {
        if (const auto current = Current())
            for (const auto& listener : *current)
                if (!listener->owner.IsDestroyed())
                    Guarded([&] { (*static_cast<typename Handler::Function*>(listener->function.get()))(args...); });
    }
};

} // namespace vandrel
