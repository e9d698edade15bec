// A value of any described type, or nothing. Small values are held in place, without allocation.
#pragma once

#include "engine/reflect/Ref.h"

#include <cstring>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vandrel {

enum class Kind : uint8_t {
    Void,
    Bool,
    Integer,
    Float,
    Enum,
    String,
    Struct, // held and passed by value
    Class,  // held by Ref
    List,
    Map,
    Optional,
    Tuple,
    Callback,
    Event,
    Type,   // a `const Type*`
    Any,    // a Value
    Script, // a reference into the script VM
};

struct ValueOperations {
    size_t size;
    bool isTrivial;
    void (*construct)(void* place);
    void (*moveConstruct)(void* place, void* from);
    void (*assign)(void* place, const void* from);
    void (*destroy)(void* place);
};

// The part of a Type that a Value needs.
struct Storage {
    Kind kind = Kind::Void;
    bool isTrivial = false; // fits in place and needs no destructor
    const ValueOperations* operations = nullptr;
};

namespace detail {

// The type under which a parameter or a result is held in a Value.
template <class T>
struct HeldAs {
    using Type = T;
};
template <std::derived_from<RefCounted> T>
struct HeldAs<T> {
    using Type = Ref<T>;
};
template <std::derived_from<RefCounted> T>
struct HeldAs<T*> {
    using Type = Ref<std::remove_const_t<T>>;
};
template <class T>
requires std::same_as<T, std::string_view> || std::same_as<T, const char*> || std::same_as<T, char*>
struct HeldAs<T> {
    using Type = std::string;
};
template <class T>
struct HeldAs<std::span<const T>> {
    using Type = std::vector<T>;
};
template <>
struct HeldAs<vandrel::Type> {
    using Type = const vandrel::Type*;
};

template <class T>
using Held = typename HeldAs<std::decay_t<T>>::Type;

template <class T>
const Storage& StorageOf();

} // namespace detail

class Value {
public:
    static constexpr size_t kInlineSize = 48;

    Value() {}
    Value(std::nullptr_t) {}
    Value(const Value& other);
    Value(Value&& other) noexcept { TakeFrom(other); }
    Value(const Storage& ofClass, RefBase object) { Emplace<RefBase>(ofClass, std::move(object)); }

    // Anything that TypeOf knows. Include TypeOf.h to use this.
    template <class T>
    requires(!std::same_as<std::decay_t<T>, Value> && !std::is_null_pointer_v<std::decay_t<T>>) Value(T&& value)
    {
        Hold(std::forward<T>(value));
    }

    ~Value() { Clear(); }
    Value& operator=(Value other) noexcept;

    static Value DefaultOf(const Type& type);
    static Value CopyOf(const Type& type, const void* from);

    bool HasValue() const { return storage != nullptr; }
    Kind GetKind() const { return storage ? storage->kind : Kind::Void; }
    inline const Type& GetType() const; // of a value that holds something

    void* Address() const
    {
        return storage && storage->operations->size > kInlineSize ? elsewhere : const_cast<std::byte*>(bytes);
    }

    // Converts between numbers, along a class's lineage, and into optionals. Throws when it cannot.
    Value ConvertTo(const Type& type) &&;

    template <class T>
    T To() const
    {
        if constexpr (std::same_as<T, Value>)
            return *this;
        else
            return std::move(Value(*this).ConvertTo(detail::StorageOf<T>()).template Unchecked<T>());
    }

    // The object that it holds, or null.
    RefCounted* AsObject() const { return GetKind() == Kind::Class ? Unchecked<RefBase>().Untyped() : nullptr; }

    // As a log line would show it.
    std::string ToString() const;

    template <class T>
    T& Unchecked() const
    {
        return *static_cast<T*>(sizeof(T) > kInlineSize ? elsewhere : const_cast<std::byte*>(bytes));
    }

    // Fills an empty value. T must be what `type` stands for.
    template <class T, class... Args>
    T& Emplace(const Storage& type, Args&&... args)
    {
        T* made = sizeof(T) > kInlineSize ? static_cast<T*>(elsewhere = ::operator new(sizeof(T)))
                                          : reinterpret_cast<T*>(bytes);
        new (made) T(std::forward<Args>(args)...);
        storage = &type;
        return *made;
    }

    // Fills an empty value with the type's default and returns where it lies.
    void* Construct(const Storage& type);

    // Fills an empty value.
    template <class T>
    void Hold(T&& value)
    {
        using Plain = std::decay_t<T>;
        using Held = detail::Held<T>;
        const Storage& type = detail::StorageOf<Held>();
        if constexpr (std::same_as<Plain, Type>)
            Emplace<Held>(type, &value);
        else if constexpr (std::derived_from<Plain, RefCounted> && !std::is_lvalue_reference_v<T>)
            Emplace<Held>(type, MakeRef<Plain>(std::move(value)));
        else if constexpr (std::derived_from<Plain, RefCounted>)
            Emplace<RefBase>(type, &value);
        else if constexpr (std::derived_from<std::remove_pointer_t<Plain>, RefCounted>)
            Emplace<RefBase>(type, value);
        else if constexpr (requires { Plain::extent; })
            Emplace<Held>(type, value.begin(), value.end());
        else
            Emplace<Held>(type, std::forward<T>(value));
    }

    void Clear()
    {
        if (storage && storage->kind == Kind::Class)
            Unchecked<RefBase>().~RefBase();
        else if (storage && !storage->isTrivial)
            Release();
        storage = nullptr;
    }

private:
    Value ConvertTo(const Storage& type) &&;
    void TakeFrom(Value& other) noexcept;
    void Release();

    const Storage* storage = nullptr;
    union {
        alignas(void*) std::byte bytes[kInlineSize];
        void* elsewhere;
    };
};

} // namespace vandrel
