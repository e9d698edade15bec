// Listeners by event value. A value may be of any type that can be compared, and its listeners share one signature.
#pragma once

#include "engine/reflect/Event.h"

#include <any>
#include <list>

namespace vandrel {

// Keep a copy to remove the listener with.
template <class... Args>
using CallBack = Delegate<void(Args...)>;

class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    // A listener that is there already moves to the end. One of another signature than the event's is ignored.
    template <std::equality_comparable Key, class... Args>
    void addEventListener(const Key& eventType, const CallBack<Args...>& method)
    {
        if (!method)
            return;
        if (Find(eventType) == eventTable.end())
            eventTable.push_back({eventType, Event<Args...>()});
        if (Event<Args...>* const listeners = ListenersOf<Args...>(eventType)) {
            listeners->Remove(method);
            listeners->Add(method);
        }
    }

    template <std::equality_comparable Key, class... Args>
    void removeEventListener(const Key& eventType, const CallBack<Args...>& method)
    {
        Event<Args...>* const listeners = ListenersOf<Args...>(eventType);
        if (!listeners)
            return;
        listeners->Remove(method);
        if (listeners->IsEmpty())
            eventTable.erase(Find(eventType));
    }

    // Calls nothing unless the arguments' types are exactly those of the listeners.
    template <std::equality_comparable Key, class... Args>
    void dispatchEvent(const Key& eventType, Args... args)
    {
        if (const Event<Args...>* const listeners = ListenersOf<Args...>(eventType))
            (*listeners)(args...);
    }

private:
    struct Entry {
        std::any eventType;
        std::any listeners; // an Event
    };

    template <class Key>
    std::list<Entry>::iterator Find(const Key& eventType)
    {
        return std::ranges::find_if(eventTable, [&](const Entry& entry) {
            const Key* const key = std::any_cast<Key>(&entry.eventType);
            return key && *key == eventType;
        });
    }

    template <class... Args, class Key>
    Event<Args...>* ListenersOf(const Key& eventType)
    {
        const auto entry = Find(eventType);
        return entry == eventTable.end() ? nullptr : std::any_cast<Event<Args...>>(&entry->listeners);
    }

    std::list<Entry> eventTable;
};

} // namespace vandrel
