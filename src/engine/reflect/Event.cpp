#include "engine/reflect/Event.h"

#include <algorithm>

namespace vandrel {

template <class Edit>
void EventBase::Change(const Edit& edit)
{
    std::shared_ptr<const List> current = listeners.load();
    std::shared_ptr<const List> changed;
    do {
        List copy = current ? *current : List();
        edit(copy);
        changed = std::make_shared<const List>(std::move(copy));
    } while (!listeners.compare_exchange_weak(current, changed));
}

void EventBase::RemoveOwner(const RefCounted* owner)
{
    const RefBase gone(owner);
    Change([&](List& kept) { std::erase_if(kept, [&](const auto& listener) { return listener->owner == gone; }); });
}

void EventBase::RemoveIdentity(const void* identity)
{
    Change([&](List& kept) {
        const auto last = std::ranges::find(kept.rbegin(), kept.rend(), identity,
                                            [](const auto& listener) { return listener->identity; });
        if (last != kept.rend())
            kept.erase(std::prev(last.base()));
    });
}

void EventBase::Append(Listener listener)
{
    const auto added = std::make_shared<const Listener>(std::move(listener));
    // Only an addition with an owner is sure to run on the main thread, where owners may be looked at.
    const bool mayLookAtOwners = added->owner.Identity() != nullptr;
    Change([&](List& all) {
        if (mayLookAtOwners)
            std::erase_if(all, [](const auto& earlier) { return earlier->owner.IsDestroyed(); });
        all.push_back(added);
    });
}

} // namespace vandrel
