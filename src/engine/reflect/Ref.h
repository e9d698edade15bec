// Counted references that cannot dangle: a Ref to something destroyed tests false, and going through it throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace vandrel {

class RefCounted;
class Type;

namespace detail {

// What references point at. It outlives a destroyed object for as long as any of them is left.
struct Life {
    RefCounted* object;
    const Type* type = nullptr;
    uint32_t count = 1;
};

void EndOfReferences(Life* life);

} // namespace detail

// The base of everything that is held by Ref. Make one with MakeRef. For the main thread only.
class RefCounted {
public:
    RefCounted() : life(new detail::Life{this}) {}
    RefCounted(const RefCounted&) : RefCounted() {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted();

    bool IsAlive() const { return life->object != nullptr; }
    const Type& GetType() const { return life->type ? *life->type : FindType(); }

protected:
    // Lets an object pass for one of its bases, and later for itself again.
    void PresentAs(const Type& type) { life->type = &type; }

private:
    friend class Object;
    friend class RefBase;

    const Type& FindType() const;

    detail::Life* life;
};

// A Ref without its static type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const RefCounted* object) : life(object ? object->life : nullptr) { Retain(); }
    RefBase(const RefBase& other) : life(other.life) { Retain(); }
    RefBase(RefBase&& other) noexcept : life(std::exchange(other.life, nullptr)) {}

    RefBase& operator=(RefBase other) noexcept
    {
        std::swap(life, other.life);
        return *this;
    }

    ~RefBase()
    {
        if (life && --life->count == 0)
            detail::EndOfReferences(life);
    }

    explicit operator bool() const { return Untyped() != nullptr; }
    RefCounted* Untyped() const { return life ? life->object : nullptr; }
    bool IsDestroyed() const { return life && !life->object; }

    // The class of what was referred to, also after its destruction.
    const Type* LastType() const { return Untyped() ? &Untyped()->GetType() : life ? life->type : nullptr; }
    uint32_t ReferenceCount() const { return life ? life->count : 0; }

    // Stays the same after destruction, so references make sound map keys.
    const void* Identity() const { return life; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.life == b.life; }
    friend bool operator==(const RefBase& a, const RefCounted* b) { return a.Untyped() == b; }
    friend bool operator<(const RefBase& a, const RefBase& b) { return std::less<>()(a.life, b.life); }

protected:
    [[noreturn]] void ThrowEmpty() const;
    void DropFirstCount() { --life->count; }

private:
    void Retain() const
    {
        if (life)
            ++life->count;
    }

    detail::Life* life = nullptr;
};

// T may be incomplete where a Ref is only declared, copied or tested.
// A callback that may outlive its object captures `self = Ref(this)` and tests it before it touches a member.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(Ref<Derived> other)
        : RefBase(std::move(other))
    {
    }

    // Null when empty or destroyed. Good until the end of the frame for scene objects and components.
    T* Get() const { return static_cast<T*>(Untyped()); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!Untyped())
            ThrowEmpty();
        return *Get();
    }

    template <class... Args>
    static Ref Make(Args&&... args)
    {
        Ref made(new T(std::forward<Args>(args)...));
        made.DropFirstCount();
        return made;
    }
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args)
{
    return Ref<T>::Make(std::forward<Args>(args)...);
}

} // namespace vandrel

template <class T>
struct std::hash<vandrel::Ref<T>> {
    size_t operator()(const vandrel::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};
