#include "engine/reflect/Event.h"

#include <algorithm>

namespace vandrel {

void EventBase::RemoveOwner(const RefCounted* owner)
{
    if (!listeners)
        return;
    std::vector<Listener> kept = *listeners;
    std::erase_if(kept, [gone = RefBase(owner)](const Listener& listener) { return listener.owner == gone; });
    listeners = std::make_shared<std::vector<Listener>>(std::move(kept));
}

void EventBase::RemoveIdentity(const void* identity)
{
    if (!listeners)
        return;
    std::vector<Listener> kept = *listeners;
    const auto last = std::ranges::find(kept.rbegin(), kept.rend(), identity, &Listener::identity);
    if (last != kept.rend())
        kept.erase(std::prev(last.base()));
    listeners = std::make_shared<std::vector<Listener>>(std::move(kept));
}

void EventBase::Append(Listener listener)
{
    std::vector<Listener> all = listeners ? *listeners : std::vector<Listener>();
    std::erase_if(all, [](const Listener& earlier) { return earlier.owner.IsDestroyed(); });
    all.push_back(std::move(listener));
    listeners = std::make_shared<std::vector<Listener>>(std::move(all));
}

} // namespace vandrel
