// Callbacks that can be told apart, and lists of them.
#pragma once

#include "engine/base/Log.h"
#include "engine/reflect/Ref.h"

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
class EventBase {
public:
    bool IsEmpty() const { return !listeners || listeners->empty(); }
    void Clear() { listeners.reset(); }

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

    void Append(Listener listener);

    // Replaced, never changed, so that raising the event needs no copy.
    std::shared_ptr<const std::vector<Listener>> listeners;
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
        if (const auto current = listeners)
            for (const Listener& listener : *current)
                if (!listener.owner.IsDestroyed())
                    Guarded([&] { (*static_cast<typename Handler::Function*>(listener.function.get()))(args...); });
    }
};

} // namespace vandrel
