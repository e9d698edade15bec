// What is known of a type at run time: how to hold a value of it, and the members that its description lists.
#pragma once

#include "engine/reflect/Value.h"

#include <cmath>
#include <deque>
#include <limits>
#include <span>
#include <vector>

namespace vandrel {

// Who may reach a member. Native code reaches every described member by name.
enum class Access : uint8_t { ByName = 0, Scripts = 1, Files = 2, Messages = 4 };

// A pointer to a function, a method or a field, without its type.
struct ErasedPointer {
    alignas(void*) std::byte bytes[2 * sizeof(void*)];
};

// An argument that a caller has already read and checked against its parameter, in the plain form of its kind: a
// number, a boolean, a text, a live object of the parameter's class, the address of a struct of its type, a Type, or
// the address of a Value.
struct RawArgument {
    struct Text {
        const char* data;
        size_t size;
    };

    union {
        double number;
        bool boolean;
        RefCounted* object;
        const void* place;
        Text text;
    };
};

// What a direct call gives back: a number, a boolean, a text that the object it came from still holds, a reference to
// an object, or anything else as a Value.
struct RawResult {
    enum class Form : uint8_t { None, Number, Boolean, Text, Object, Value };

    RawResult() {}
    RawResult(const RawResult&) = delete;
    ~RawResult()
    {
        if (form == Form::Object)
            object.~RefBase();
        else if (form == Form::Value)
            value.~Value();
    }

    Form form = Form::None;
    union { // as the form says
        bool boolean;
        double number;
        std::string_view text;
        RefBase object;
        Value value;
    };
};

// Something to call. The object that a method works on is its first parameter.
struct Function {
    static constexpr size_t kMostParameters = 12;

    std::span<const Type* const> parameters;
    const Type* result = nullptr;
    void (*thunk)(const ErasedPointer& target, Value* arguments, Value& result) = nullptr;
    ErasedPointer target{};
    std::vector<Value> defaults; // for the last parameters
    size_t required = 0;
    bool isMethod = false;

    // The same call without Values on the way, where every parameter is a number, a boolean, a text, an object or a
    // struct; null otherwise. It takes exactly one argument for each parameter.
    void (*direct)(const ErasedPointer& target, const RawArgument* arguments, RawResult& result) = nullptr;

    // Each argument must hold exactly its parameter's type, and is used up.
    void Invoke(Value* arguments, Value& returned) const { thunk(target, arguments, returned); }

    // What stands in for a parameter at or beyond `required`.
    Value DefaultFor(size_t parameter) const;
};

// `self` is the address of a struct, the RefCounted* of an object, and null for a static member.
struct Member {
    enum class Form : uint8_t { Field, Property, Function };

    std::string name;
    const Type* owner = nullptr;
    Form form = Form::Field;
    uint8_t access = 0;
    bool isStatic = false;
    bool isReadable = true;
    bool isWritable = true;
    bool isMadeOnDemand = false; // cannot be replaced, but what it contains can be changed

    const Type* type = nullptr; // of a field or a property
    void* (*locate)(const ErasedPointer& target, void* self) = nullptr;
    ErasedPointer target{};
    Function getter, setter;
    std::vector<Function> overloads;

    bool Allows(Access who) const { return access & static_cast<uint8_t>(who); }
    void* Address(void* self) const { return locate(target, self); } // of a field
    Value Get(void* self) const;
    void Set(void* self, Value value) const; // converts the value where it can
};

struct ListOperations {
    size_t (*size)(const void* list);
    void* (*at)(void* list, size_t index);
    void (*resize)(void* list, size_t size); // null for a list of fixed length
};

struct MapOperations {
    size_t (*size)(const void* map);
    void* (*find)(void* map, const void* key);
    void* (*insert)(void* map, const void* key);
    void (*erase)(void* map, const void* key);
    void (*forEach)(void* map, const std::function<void(const void* key, void* value)>& visit);
};

struct OptionalOperations {
    void* (*get)(void* optional);
    void* (*emplace)(void* optional);
};

// A function whose signature is only known at run time. `result` arrives holding the type that is wanted, or nothing.
using DynamicFunction = std::function<void(std::span<const Value> arguments, Value& result)>;

struct CallbackOperations {
    // Sets a callback, or adds to an event. Callbacks of one identity count as the same.
    void (*bind)(void* callback, DynamicFunction function, const void* identity);
    bool (*isSet)(const void* callback);
    Function (*caller)(); // takes the callback as its first parameter; null for an event
};

struct TuplePart {
    const Type* type;
    void* (*locate)(void* tuple);
};

struct Enumerator {
    std::string name;
    int64_t value;
};

// A float of four bytes takes any number within its range, and the infinities and NaN.
inline bool FitsSingle(double number)
{
    return !(std::abs(number) > std::numeric_limits<float>::max()) || std::isinf(number);
}

class Type : public Storage {
public:
    // As scripts and files spell it: "EventTriggerListener.UIEvent".
    std::string name;

    // Numbers and enumerations
    bool isSigned = false;
    std::vector<Enumerator> enumerators;

    // Lists, maps, optionals, callbacks and tuples
    const Type* element = nullptr;
    const Type* key = nullptr;
    const ListOperations* list = nullptr;
    const MapOperations* map = nullptr;
    const OptionalOperations* optional = nullptr;
    const CallbackOperations* callback = nullptr;
    std::vector<TuplePart> parts;

    // Classes and structs
    std::vector<const Type*> lineage; // from the root class down to this type
    std::deque<Member> members;       // its own, in the order of the description
    Ref<RefCounted> (*create)() = nullptr;
    bool (*parse)(std::string_view text, void* value) = nullptr;
    bool isRegistered = false;
    bool isGlobal = false;
    size_t index = 0; // dense, for tables by type

    bool IsA(const Type& base) const
    {
        const size_t depth = base.lineage.size() - 1;
        return depth < lineage.size() && lineage[depth] == &base;
    }

    // Looks through the bases too, the nearest first.
    const Member* FindMember(std::string_view memberName) const;

    // The members that files hold, those of the bases first.
    std::vector<const Member*> StoredMembers() const;

    // A new object of this class; throws when it is abstract or needs arguments.
    Ref<RefCounted> Create() const;

    // For numbers and enumerations. A write is refused, with false, when the number does not fit.
    double ReadNumber(const void* place) const;
    int64_t ReadInteger(const void* place) const;
    bool WriteNumber(void* place, double number) const;
    bool HoldsWhole(double whole) const; // an integer or enumeration, for a number without a fraction
    bool WriteInteger(void* place, int64_t number) const;

    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(int64_t value) const;
};

// The register of all types.
class Types {
public:
    // Runs each type's Describe. A class without one is still known by its name, with the members of its bases.
    template <class... Ts>
    static void Register();

    template <class Enum>
    static void RegisterEnum(std::initializer_list<std::pair<const char*, Enum>> enumerators,
                             Access access = Access::ByName);

    static const Type* Find(std::string_view name);
    static const std::vector<const Type*>& Registered();

    // For TypeOf and TypeBuilder.
    static Type& OfClass(const std::type_info& info);
    static Type& Add(Kind kind, const std::type_info& info, const ValueOperations& operations);
    static Type& Publish(const Type& type, const char* otherName = nullptr);
};

inline const Type& Value::GetType() const
{
    return *static_cast<const Type*>(storage);
}

} // namespace vandrel
