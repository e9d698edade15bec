/*
 * Ends the lives of objects in stages. Destroy only queues an object, at once or by its due time;
 * DestroyNow dismantles it and empties every reference, but keeps its memory; CollectDestroyed, at
 * the end of a frame, works through the queues and runs the destructors. The rest describes Object
 * to scripts and copies and names objects.
 */
#include "engine/reflect/Object.h"

#include "engine/base/Immortal.h"
#include "engine/base/Time.h"
#include "engine/reflect/Copying.h"
#include "engine/reflect/TypeBuilder.h"

#include <map>

namespace vandrel {
namespace {

// The condemned are still alive and held by reference. The dead are owned outright, as no
// reference reaches them any more.
struct Graveyard {
    std::vector<Ref<Object>> condemned;
    std::multimap<double, Ref<Object>> condemnedLater;
    std::vector<std::unique_ptr<Object>> dead;
};

// Scripts may hand these functions an object that is already gone.
Ref<Object> ObjectIn(const Value& value)
{
    return value.To<Ref<Object>>();
}

} // namespace

void Object::Describe(TypeBuilder<Object>& type)
{
    type.ForScripts()
        .Function(
            "Destroy", [](const Value& object, float delay) { Destroy(ObjectIn(object), delay); }, 0)
        .Function("DestroyNow", [](const Value& object) { DestroyNow(ObjectIn(object)); })
        .Function("IsAlive", [](const Value& object) { return object.AsObject() != nullptr; })
        .Function("Instantiate", [](const Object& original) { return original.Copy(); })
        .Property("name", &Object::Name, &Object::SetName)
        .Property("instanceId", &Object::InstanceId);
}

std::string Object::ToString() const
{
    return fmt::format("{} ({})", Name(), GetType().name);
}

Ref<Object> Object::Copy() const
{
    const Ref<Object> copy = Clone(*this);
    // Goes through the virtual accessors, so a class that overrides where its name lives still
    // passes it on.
    copy->SetName(Name());
    return copy;
}

void Object::Destroy(const Ref<Object>& object, float delay)
{
    if (!object)
        return;
    object->CheckDestroyable();
    // At time 10 a delay of 2 files the object under 12. Queueing an object twice does no harm, as
    // DestroyNow skips a reference that has become empty.
    if (delay > 0)
        Immortal<Graveyard>().condemnedLater.emplace(Time::Now() + delay, object);
    else
        Immortal<Graveyard>().condemned.push_back(object);
}

void Object::DestroyNow(const Ref<Object>& reference)
{
    const Ref<Object> object = reference; // the caller's reference may lie in what is dismantled
    if (!object || object->isBeingDestroyed)
        return;
    object->CheckDestroyable();
    // Set before Dismantle, so a DestroyNow of the same object from inside it returns instead of
    // recursing.
    object->isBeingDestroyed = true;
    Guarded([&] { object->Dismantle(); });

    object->GetType(); // remembered for error messages
    detail::Life& life = *object->life;
    // Must come before the object pointer is cleared, after which Get returns null.
    Immortal<Graveyard>().dead.emplace_back(object.Get());
    life.object = nullptr;
    // Without this count the last Ref to go would free the Life that the destructor still needs.
    ++life.count; // given back by the destructor
}

void Object::CollectDestroyed()
{
    Graveyard& graveyard = Immortal<Graveyard>();
    auto& later = graveyard.condemnedLater;
    // The map is sorted by due time, so the first entry that is not yet due ends the search.
    while (!later.empty() && later.begin()->first <= Time::Now())
        graveyard.condemned.push_back(std::move(later.extract(later.begin()).mapped()));

    // Dismantling and destructors may condemn or destroy further objects, so this repeats until
    // both lists are empty. Each list is swapped out first, which lets new entries arrive without
    // disturbing the loop. New delayed entries wait for the next call.
    while (!graveyard.condemned.empty() || !graveyard.dead.empty()) {
        for (const Ref<Object>& object : std::exchange(graveyard.condemned, {}))
            DestroyNow(object);
        std::exchange(graveyard.dead, {}).clear();
    }
}

} // namespace vandrel
