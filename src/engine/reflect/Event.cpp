#include "engine/reflect/Event.h"

#include <algorithm>

namespace vandrel {

// Only the main thread frees a list, and only while no event is raised and no other thread can still read the list.
//
// Every thread that reads a list (to copy it) first counts itself in on the side of `readers` that `epoch` names, and
// counts itself out once it has let go of all that it took from the list. When the main thread has replaced a list and
// then finds no readers on either side, it frees the list at once; otherwise the list is retired. To free retired
// lists, the main thread takes them, turns the epoch, and frees them once the side that it turned from is empty. A
// reader that is not counted there either counted itself in after the turn, and so loads a list that replaced these
// (every step here is sequentially consistent), or was counted on a side that has emptied since, and so is done with
// them. A reader that finds the epoch turned while it counted itself in counts again. Later readers go to the other
// side and cannot hold up the freeing.
//
// So no list is freed while a raise or a reader may still use it, and a compare-and-swap never takes a new list for a
// freed one at the same address. Whatever a thread drops while it is counted (a copy that it could not publish, the
// listener that it added) is held by a list that cannot be freed meanwhile, so the last reference to a listener goes
// with a list, on the main thread.
class EventBase::Lists {
public:
    class Reading {
    public:
        Reading()
        {
            for (unsigned seen = epoch.load();; seen = epoch.load()) {
                side = seen % 2;
                readers[side].fetch_add(1);
                if (epoch.load() == seen)
                    return;
                readers[side].fetch_sub(1);
            }
        }
        Reading(const Reading&) = delete;
        ~Reading() { readers[side].fetch_sub(1); }

    private:
        unsigned side;
    };

    // To be read in a Reading.
    static std::unique_ptr<List> CopyOf(const List* list)
    {
        auto copy = std::make_unique<List>();
        if (list)
            copy->listeners = list->listeners;
        return copy;
    }

    // Frees a replaced list at once where that is sound, and retires it otherwise. Outside any Reading of this thread.
    static void LetGo(List* replaced)
    {
        if (!replaced)
            return;
        if (FrameLoop::IsMainThread() && raisingDepth == 0 && readers[0].load() == 0 && readers[1].load() == 0) {
            delete replaced;
            return;
        }
        replaced->nextRetired = retired.load();
        while (!retired.compare_exchange_weak(replaced->nextRetired, replaced)) {
        }
    }

    // Finishes the freeing that waits for readers, and starts the next.
    static void Collect()
    {
        if (!FrameLoop::IsMainThread() || raisingDepth > 0)
            return;
        for (int round = 0; round < 2; ++round) {
            if (!waiting) {
                waiting = retired.exchange(nullptr);
                if (!waiting)
                    return;
                waitingSide = epoch.fetch_add(1) % 2;
            }
            if (readers[waitingSide].load() != 0)
                return;
            for (List* list = std::exchange(waiting, nullptr); list;)
                delete std::exchange(list, list->nextRetired);
        }
    }

private:
    static inline std::atomic<unsigned> epoch = 0;
    static inline std::atomic<int> readers[2] = {0, 0};
    static inline std::atomic<List*> retired = nullptr; // a stack that any thread pushes onto and Collect takes whole
    static inline List* waiting = nullptr;              // taken from `retired`, on the main thread
    static inline unsigned waitingSide = 0;
};

EventBase::EventBase(const EventBase& other)
{
    const Lists::Reading reading;
    if (const List* const list = other.current.load())
        current = Lists::CopyOf(list).release();
}

EventBase& EventBase::operator=(const EventBase& other)
{
    if (this == &other)
        return *this;
    List* replaced = nullptr;
    {
        const Lists::Reading reading;
        const List* const list = other.current.load();
        replaced = current.exchange(list ? Lists::CopyOf(list).release() : nullptr);
    }
    Lists::LetGo(replaced);
    return *this;
}

EventBase::~EventBase()
{
    Lists::LetGo(current.exchange(nullptr));
}

void EventBase::Clear()
{
    Lists::LetGo(current.exchange(nullptr));
}

void EventBase::CollectRetired()
{
    Lists::Collect();
}

template <class Edit>
void EventBase::Change(Edit edit)
{
    List* replaced = nullptr;
    {
        const Lists::Reading reading;
        const Edit held = std::move(edit); // so that what it holds is dropped while this thread still counts
        std::unique_ptr<List> changed;
        replaced = current.load();
        do {
            changed = Lists::CopyOf(replaced);
            if (!held(changed->listeners))
                return;
            if (changed->listeners.empty())
                changed.reset();
        } while (!current.compare_exchange_weak(replaced, changed.get()));
        changed.release();
    }
    Lists::LetGo(replaced);
}

void EventBase::RemoveOwner(const RefCounted* owner)
{
    if (!FrameLoop::IsMainThread())
        return RefuseOffMainThread("removing an owner's listeners");
    const RefBase gone(owner);
    Change([&](auto& kept) {
        return std::erase_if(kept, [&](const auto& listener) { return listener->owner == gone; }) > 0;
    });
}

void EventBase::RemoveIdentity(const void* identity)
{
    Change([identity](auto& kept) {
        const auto last = std::ranges::find(kept.rbegin(), kept.rend(), identity,
                                            [](const auto& listener) { return listener->identity; });
        if (last == kept.rend())
            return false;
        kept.erase(std::prev(last.base()));
        return true;
    });
}

void EventBase::Append(Listener listener)
{
    // Owners are objects, to be looked at on the main thread only.
    Change([added = std::make_shared<const Listener>(std::move(listener)),
            mayLookAtOwners = FrameLoop::IsMainThread()](auto& all) {
        if (mayLookAtOwners)
            std::erase_if(all, [](const auto& earlier) { return earlier->owner.IsDestroyed(); });
        all.push_back(added);
        return true;
    });
}

void EventBase::RefuseOffMainThread(const char* what)
{
    Log::Error("Refused {} on a thread that does not run the frames: the event was left as it was", what);
}

} // namespace vandrel
