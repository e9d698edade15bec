// The base of what the engine can destroy: scene objects, components and assets.
#pragma once

#include "engine/reflect/TypeOf.h"

#include <string>

namespace vandrel {

template <class T>
class TypeBuilder;

class Object : public RefCounted {
public:
    static void Describe(TypeBuilder<Object>& type);

    Object() = default;
    Object(const Object& other) : RefCounted(other), name(other.name) {}

    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string newName) { name = std::move(newName); }
    int InstanceId() const { return instanceId; }

    // "name (Class)"
    std::string ToString() const;

    // What Instantiate makes. By default a new object with the same stored members.
    virtual Ref<Object> Copy() const;

    // Ends an object's life at the end of the frame, or of the frame in which the delay runs out. Empty is fine.
    static void Destroy(const Ref<Object>& object, float delay = 0);

    // Ends it at once: every Ref turns false. The destructor runs at the end of the frame and lets go of whatever the
    // object held, so `this` stays good for the rest of a callback, and no cycle outlives the frame.
    static void DestroyNow(const Ref<Object>& object);

    // The end of a frame.
    static void CollectDestroyed();

protected:
    bool IsBeingDestroyed() const { return isBeingDestroyed; }

    // Runs once, while the object is still alive.
    virtual void Dismantle() {}
    virtual void CheckDestroyable() const {}

private:
    static inline int lastInstanceId = 0;

    std::string name;
    int instanceId = ++lastInstanceId;
    bool isBeingDestroyed = false;
};

inline void Destroy(const Ref<Object>& object, float delay = 0)
{
    Object::Destroy(object, delay);
}
inline void DestroyNow(const Ref<Object>& object)
{
    Object::DestroyNow(object);
}

// A copy of an asset, of a whole hierarchy, or of the hierarchy of a component.
template <class T>
Ref<T> Instantiate(const Ref<T>& original)
{
    return Cast<T>(original->Copy());
}

} // namespace vandrel
