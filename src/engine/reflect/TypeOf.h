// From a C++ type to its Type. Knows numbers, enumerations, strings, structs, Ref, vector, array, map, optional,
// tuple and pair, std::function, Delegate, Event, `const Type*` and Value.
#pragma once

#include "engine/base/Error.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Type.h"

#include <array>
#include <optional>
#include <tuple>

namespace vandrel {

// The base of the script layer's references, which this library only has to carry.
struct ScriptHandle {};

// Declared ahead because the helpers below need it before its definition, and it needs them: the
// Type of a vector asks for the Type of its element.
template <class T>
const Type& TypeOf();

// The order must match the fields of ValueOperations. Construction and moving build a T in raw
// memory, while copying is an assignment, so its target must already hold a live T.
template <class T>
inline constexpr ValueOperations kValueOperations = {
    sizeof(T),
    std::is_trivially_destructible_v<T>,
    [](void* place) { new (place) T(); },
    [](void* place, void* from) { new (place) T(std::move(*static_cast<T*>(from))); },
    [](void* place, const void* from) { *static_cast<T*>(place) = *static_cast<const T*>(from); },
    [](void* place) { static_cast<T*>(place)->~T(); },
};

namespace detail {

// The same object, seen as its Storage base; Value::GetType casts the other way.
template <class T>
const Storage& StorageOf()
{
    return TypeOf<T>();
}

// Copies bytes instead of casting, since a pointer to a member function can be wider than a void*.
// The pointer must fit in the two words of ErasedPointer; bytes that it does not fill stay zero.
template <class Pointer>
ErasedPointer Erase(Pointer pointer)
{
    ErasedPointer erased{};
    std::memcpy(erased.bytes, &pointer, sizeof pointer);
    return erased;
}

// The bytes carry no type, so the caller must name the one that was erased, or one of the same
// representation, as the locate function of static fields does with void*.
template <class Pointer>
Pointer Restore(const ErasedPointer& erased)
{
    Pointer pointer;
    std::memcpy(&pointer, erased.bytes, sizeof pointer);
    return pointer;
}

// Hands a held argument over in the form that its parameter takes.
template <class Parameter>
decltype(auto) Unwrap(Value& argument)
{
    using Plain = std::decay_t<Parameter>;
    // No check is made here: the argument must already hold exactly the parameter's held type.
    // Parameters taken by reference get a reference into the argument, so the Value must outlive
    // the call. Those taken by value are moved out of it, which is why Invoke uses its arguments
    // up.
    auto& held = argument.Unchecked<Held<Parameter>>();
    if constexpr (std::derived_from<Plain, RefCounted>)
        return *held;
    else if constexpr (std::derived_from<std::remove_pointer_t<Plain>, RefCounted>)
        return held.Get();
    else if constexpr (std::same_as<Plain, Type>)
        return held ? *held : throw Error("a class is needed, but there is none");
    else if constexpr (std::same_as<Plain, const char*>)
        return held.c_str();
    else if constexpr (std::is_lvalue_reference_v<Parameter>)
        return (held);
    else
        return std::move(held);
}

// Takes the object as the first argument after the pointer. With the overload for plain functions
// below, a thunk can call either kind with the same expression.
template <class Pointer, class Self, class... Args>
requires std::is_member_function_pointer_v<Pointer>
decltype(auto) Apply(Pointer method, Self&& self, Args&&... args)
{
    return (self.*method)(std::forward<Args>(args)...);
}

// Args is deduced apart from Parameters, so an argument may still convert to its parameter at the
// call.
template <class Result, class... Parameters, class... Args>
Result Apply(Result (*function)(Parameters...), Args&&... args)
{
    return function(std::forward<Args>(args)...);
}

template <class T>
struct IsRef : std::false_type {
};
// Matches Ref itself and no class derived from it. Element lets UnwrapRaw cast the raw object to
// the right class.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Element = T;
};

template <class T>
struct IsOptional : std::false_type {
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
};

// Together with TupleLike this keeps containers out of PlainStruct. A std::array of floats is
// trivially destructible and copyable, yet its Type is a List and not a Struct.
template <class T>
concept Iterable = requires(T t)
{
    t.begin();
};

template <class T>
concept TupleLike = requires
{
    std::tuple_size<T>::value;
};

// Leaves out what Make describes as another kind than Struct: an optional of int passes the first
// tests too, but callers would read it by the rules of Kind::Optional.
template <class T>
concept PlainStruct = std::is_class_v<T> && std::is_trivially_destructible_v<T> && std::is_copy_constructible_v<T> &&
                      std::is_default_constructible_v<T> && !std::derived_from<T, ScriptHandle> &&
                      !IsOptional<T>::value && !Iterable<T> && !TupleLike<T>;

// The held types that a direct call takes as they are: numbers, booleans and enumerations, texts, classes, objects,
// any Value, and plain structs. A caller reads each argument into the raw form of its Type's kind.
template <class T>
inline constexpr bool kIsDirect =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || std::same_as<T, const Type*> ||
    std::same_as<T, Value> || IsRef<T>::value || PlainStruct<T>;

// Hands a raw argument over in the form that its parameter takes.
template <class Parameter>
decltype(auto) UnwrapRaw(const RawArgument& argument)
{
    using Plain = std::decay_t<Parameter>;
    using H = Held<Parameter>;
    // The branch must read the union member that the caller wrote for this kind. bool comes before
    // the arithmetic test, which it would also pass, because it arrives in `boolean` and not in
    // `number`. Objects and structs are cast without a check and rely on the caller's. A const
    // char* or string_view parameter points into the caller's text, so that text must last through
    // the call.
    if constexpr (std::same_as<Plain, bool>)
        return argument.boolean;
    else if constexpr (std::is_enum_v<Plain>)
        return static_cast<Plain>(static_cast<std::underlying_type_t<Plain>>(argument.number));
    else if constexpr (std::is_arithmetic_v<Plain>)
        return static_cast<Plain>(argument.number);
    else if constexpr (std::same_as<Plain, const char*>)
        return argument.text.data; // a script's texts end in a zero
    else if constexpr (std::same_as<Plain, std::string_view>)
        return std::string_view(argument.text.data, argument.text.size);
    else if constexpr (std::same_as<H, std::string>)
        return std::string(argument.text.data, argument.text.size);
    else if constexpr (std::same_as<Plain, Value>)
        return *static_cast<const Value*>(argument.place);
    else if constexpr (std::same_as<Plain, Type>)
        return *static_cast<const Type*>(argument.place);
    else if constexpr (std::same_as<Plain, const Type*>)
        return static_cast<const Type*>(argument.place);
    else if constexpr (std::derived_from<Plain, RefCounted>)
        return *static_cast<Plain*>(argument.object);
    else if constexpr (std::derived_from<std::remove_pointer_t<Plain>, RefCounted>)
        return static_cast<Plain>(argument.object);
    else if constexpr (IsRef<Plain>::value)
        return H(static_cast<typename IsRef<H>::Element*>(argument.object));
    else
        return *static_cast<const Plain*>(argument.place);
}

// Result is the callee's own result type.
template <class Result>
void HoldRaw(RawResult& out, Result&& result)
{
    using Plain = std::decay_t<Result>;
    // bool must be tested first, since it is arithmetic as well.
    if constexpr (std::same_as<Plain, bool>) {
        out.form = RawResult::Form::Boolean;
        out.boolean = result;
    } else if constexpr (std::is_arithmetic_v<Plain> || std::is_enum_v<Plain>) {
        // A double holds integers exactly up to 2^53; beyond that, neighbouring 64-bit integers
        // can come out equal.
        out.form = RawResult::Form::Number;
        out.number = static_cast<double>(result);
    } else if constexpr (std::same_as<Plain, std::string> && std::is_lvalue_reference_v<Result>) {
        // Taken only when the callee returns a reference. A string returned by value is a
        // temporary that a view would outlive, so it falls through to the last branch and is held
        // as a Value.
        out.form = RawResult::Form::Text; // what the object holds, which is good until the call has returned
        new (&out.text) std::string_view(result);
    } else if constexpr (IsRef<Plain>::value) {
        // The union starts with no live member, hence the placement new. The form is set
        // afterwards, so that the destructor of RawResult never destroys an object that was not
        // built.
        new (&out.object) RefBase(std::forward<Result>(result));
        out.form = RawResult::Form::Object;
    } else {
        // The empty Value is built and the form set before Hold, so if Hold throws, the destructor
        // of RawResult still destroys the Value.
        new (&out.value) Value();
        out.form = RawResult::Form::Value;
        out.value.Hold(std::forward<Result>(result));
    }
}

template <class Pointer, class Result, class... Parameters, size_t... I>
Function MakeFunction(Pointer pointer, std::index_sequence<I...>)
{
    static_assert(sizeof...(Parameters) <= Function::kMostParameters);
    // Static because the Function keeps only a span over it. Sharing it between functions is
    // right, as each instantiation stands for one signature.
    static const std::array<const Type*, sizeof...(Parameters)> parameters = {&TypeOf<Held<Parameters>>()...};
    // Captures nothing, so that it converts to a plain function pointer. The function to call
    // comes in through the target, which lets one thunk serve each function of this signature. A
    // void result leaves `out` untouched.
    const auto thunk = [](const ErasedPointer& target, [[maybe_unused]] Value* arguments, [[maybe_unused]] Value& out) {
        if constexpr (std::is_void_v<Result>)
            Apply(Restore<Pointer>(target), Unwrap<Parameters>(arguments[I])...);
        else
            out.Hold(Apply(Restore<Pointer>(target), Unwrap<Parameters>(arguments[I])...));
    };
    Function function = {parameters, &TypeOf<Held<Result>>(), thunk, Erase(pointer)};
    // One parameter of another sort, such as a vector, leaves `direct` null, and callers must then
    // use the thunk. Without parameters the fold is true. The result type does not matter here,
    // because HoldRaw puts whatever has no plain form into a Value.
    if constexpr ((kIsDirect<Held<Parameters>> && ...)) {
        function.direct = [](const ErasedPointer& target, [[maybe_unused]] const RawArgument* arguments,
                             [[maybe_unused]] RawResult& out) {
            if constexpr (std::is_void_v<Result>)
                Apply(Restore<Pointer>(target), UnwrapRaw<Parameters>(arguments[I])...);
            else
                HoldRaw<Result>(out, Apply(Restore<Pointer>(target), UnwrapRaw<Parameters>(arguments[I])...));
        };
    }
    return function;
}

// Self is unused, but lets callers write FunctionOf<T>(callable) for each form. Dropping noexcept
// from the pointer type lets both variants share one MakeFunction.
template <class Self, class Result, class... Args, bool Noexcept>
Function FunctionOf(Result (*function)(Args...) noexcept(Noexcept))
{
    return MakeFunction<Result (*)(Args...), Result, Args...>(function, std::index_sequence_for<Args...>());
}

// The object parameter is Self, the described class, and not Owner, which may be a base of it.
// Self also counts in the index sequence: a method with 2 arguments gets the indices 0, 1 and 2.
template <class Self, class Owner, class Result, class... Args, bool Noexcept>
Function FunctionOf(Result (Owner::*method)(Args...) noexcept(Noexcept))
{
    return MakeFunction<decltype(method), Result, Self&, Args...>(method, std::index_sequence_for<Self, Args...>());
}

template <class Self, class Owner, class Result, class... Args, bool Noexcept>
Function FunctionOf(Result (Owner::*method)(Args...) const noexcept(Noexcept))
{
    return MakeFunction<decltype(method), Result, Self&, Args...>(method, std::index_sequence_for<Self, Args...>());
}

// The plus turns the lambda into a function pointer. One with captures has no such conversion and
// does not compile, since ErasedPointer has no room for its state.
template <class Self, class Lambda>
requires std::is_class_v<Lambda> Function FunctionOf(Lambda lambda)
{
    return FunctionOf<Self>(+lambda);
}

// The reverse of MakeFunction: gives a function known only at run time a fixed C++ signature, so
// that a callback or an event can store it.
template <class Result, class... Args>
auto Typed(DynamicFunction function)
{
    return [function = std::move(function)](Args... args) -> Result {
        const std::array<Value, sizeof...(Args)> arguments = {Value(args)...};
        Value result;
        // Built beforehand so that the callee can see which type is wanted.
        if constexpr (!std::is_void_v<Result>)
            result.Construct(TypeOf<Result>());
        // A copy, since the callee may replace the callback that holds this function.
        DynamicFunction{function}(arguments, result);
        // Read without a check, so the callee must leave a value of exactly this type in the
        // result.
        if constexpr (!std::is_void_v<Result>)
            return std::move(result.Unchecked<Result>());
    };
}

template <class T>
Type& Add(Kind kind)
{
    return Types::Add(kind, typeid(T), kValueOperations<T>);
}

template <class List>
Type& AddList()
{
    // Not constexpr like the other tables, because `resize` is filled in below only where the list
    // has one; for std::array it stays null. `at` checks no bounds, and it needs true element
    // references, which std::vector<bool> does not give.
    static ListOperations operations = {
        [](const void* list) { return static_cast<const List*>(list)->size(); },
        [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
    };
    if constexpr (requires(List list) { list.resize(0); })
        operations.resize = [](void* list, size_t size) { static_cast<List*>(list)->resize(size); };
    Type& type = Add<List>(Kind::List);
    type.element = &TypeOf<typename List::value_type>();
    type.list = &operations;
    return type;
}

template <class Map>
Type& AddMap()
{
    using Key = const typename Map::key_type;
    // `find` gives null for a missing key, while `insert` adds a default element for it, or gives
    // the one already there without changing it. The addresses of keys must point to exactly the
    // map's key type.
    static constexpr MapOperations operations = {
        [](const void* map) { return static_cast<const Map*>(map)->size(); },
        [](void* map, const void* key) -> void* {
            const auto found = static_cast<Map*>(map)->find(*static_cast<Key*>(key));
            return found == static_cast<Map*>(map)->end() ? nullptr : &found->second;
        },
        [](void* map, const void* key) -> void* { return &(*static_cast<Map*>(map))[*static_cast<Key*>(key)]; },
        [](void* map, const void* key) { static_cast<Map*>(map)->erase(*static_cast<Key*>(key)); },
        [](void* map, const std::function<void(const void*, void*)>& visit) {
            // Walks the map itself and not a copy, so `visit` may change values but must not add
            // or erase entries.
            for (auto& [key, value] : *static_cast<Map*>(map))
                visit(&key, &value);
        },
    };
    Type& type = Add<Map>(Kind::Map);
    type.key = &TypeOf<typename Map::key_type>();
    type.element = &TypeOf<typename Map::mapped_type>();
    type.map = &operations;
    return type;
}

template <class Tuple, size_t... I>
Type& AddTuple(std::index_sequence<I...>)
{
    Type& type = Add<Tuple>(Kind::Tuple);
    // Each element gets its own lambda with its index built in, as std::get needs the index at
    // compile time. A pair works the same way, with the indices 0 and 1.
    type.parts = {{&TypeOf<std::tuple_element_t<I, Tuple>>(),
                   [](void* tuple) -> void* { return &std::get<I>(*static_cast<Tuple*>(tuple)); }}...};
    return type;
}

template <class Callback, class Result, class... Args>
Type& AddCallback()
{
    // `caller` builds its Function only when asked. Building it needs the Type of the callback,
    // which is still being made while this function runs.
    static constexpr CallbackOperations operations = {
        [](void* callback, DynamicFunction function, [[maybe_unused]] const void* identity) {
            // A Delegate keeps the identity next to the function. A std::function has no place for
            // one, so there it is dropped. Both replace what was bound before.
            if constexpr (std::same_as<Callback, Delegate<Result(Args...)>>)
                *static_cast<Callback*>(callback) = Callback(Typed<Result, Args...>(std::move(function)), identity);
            else
                *static_cast<Callback*>(callback) = Typed<Result, Args...>(std::move(function));
        },
        [](const void* callback) { return static_cast<bool>(*static_cast<const Callback*>(callback)); },
        [] { return FunctionOf<void>([](Callback call, Args... args) { return call(std::forward<Args>(args)...); }); },
    };
    Type& type = Add<Callback>(Kind::Callback);
    type.callback = &operations;
    return type;
}

// One overload for each template that is known; the pointer only selects it.

template <class T>
const Type& Make(Ref<T>*)
{
    // T must be a complete class here, because typeid demands it.
    return Types::OfClass(typeid(T));
}

template <class T>
const Type& Make(std::vector<T>*)
{
    return AddList<std::vector<T>>();
}

template <class T, size_t N>
const Type& Make(std::array<T, N>*)
{
    return AddList<std::array<T, N>>();
}

template <class... Ts>
const Type& Make(std::tuple<Ts...>*)
{
    return AddTuple<std::tuple<Ts...>>(std::index_sequence_for<Ts...>());
}

template <class A, class B>
const Type& Make(std::pair<A, B>*)
{
    return AddTuple<std::pair<A, B>>(std::index_sequence<0, 1>());
}

template <class Result, class... Args>
const Type& Make(std::function<Result(Args...)>*)
{
    return AddCallback<std::function<Result(Args...)>, Result, Args...>();
}

template <class Result, class... Args>
const Type& Make(Delegate<Result(Args...)>*)
{
    return AddCallback<Delegate<Result(Args...)>, Result, Args...>();
}

template <class... Args>
const Type& Make(Event<Args...>*)
{
    // `caller` is left out and so is null. Results of the bound function are not wanted, hence
    // Typed<void>. The emptiness test reads the address directly as an EventBase, so that base
    // must sit at the very start of Event.
    static constexpr CallbackOperations operations = {
        [](void* event, DynamicFunction function, const void* identity) {
            static_cast<Event<Args...>*>(event)->Add({Typed<void, Args...>(std::move(function)), identity});
        },
        [](const void* event) { return !static_cast<const EventBase*>(event)->IsEmpty(); },
    };
    Type& type = Add<Event<Args...>>(Kind::Event);
    type.callback = &operations;
    return type;
}

template <class T>
const Type& Make(std::optional<T>*)
{
    using Optional = std::optional<T>;
    // `get` gives null for an empty optional. `emplace` discards any present value and starts
    // again from a default one, so T must be default constructible.
    static constexpr OptionalOperations operations = {
        [](void* place) -> void* {
            return *static_cast<Optional*>(place) ? &**static_cast<Optional*>(place) : nullptr;
        },
        [](void* place) -> void* { return &static_cast<Optional*>(place)->emplace(); },
    };
    Type& type = Add<Optional>(Kind::Optional);
    type.element = &TypeOf<T>();
    type.name = type.element->name;
    type.optional = &operations;
    return type;
}

template <class T>
Type& AddNumber(Kind kind, bool isSigned)
{
    Type& type = Add<T>(kind);
    type.isSigned = isSigned;
    return type;
}

// Takes whatever no overload above matches more closely. The order of the tests matters: bool is
// also arithmetic, and classes, script handles and maps could otherwise pass as plain structs.
template <class T>
const Type& Make(T*)
{
    static_assert(!std::same_as<T, std::string_view> && (!std::is_pointer_v<T> || std::same_as<T, const Type*>),
                  "what is held must own its contents: use std::string or Ref");
    // void has neither size nor values, so the operations of nullptr_t stand in for it.
    if constexpr (std::is_void_v<T>)
        return Add<std::nullptr_t>(Kind::Void);
    else if constexpr (std::same_as<T, bool>)
        return Add<T>(Kind::Bool);
    else if constexpr (std::is_enum_v<T>)
        return AddNumber<T>(Kind::Enum, std::is_signed_v<std::underlying_type_t<T>>);
    else if constexpr (std::is_arithmetic_v<T>)
        return AddNumber<T>(std::is_integral_v<T> ? Kind::Integer : Kind::Float, std::is_signed_v<T>);
    else if constexpr (std::same_as<T, std::string>)
        return Add<T>(Kind::String);
    else if constexpr (std::same_as<T, const Type*>)
        return Add<T>(Kind::Type);
    else if constexpr (std::same_as<T, Value>)
        return Add<T>(Kind::Any);
    else if constexpr (std::derived_from<T, RefCounted>)
        return Types::OfClass(typeid(T));
    else if constexpr (std::derived_from<T, ScriptHandle>)
        return Add<T>(Kind::Script);
    else if constexpr (requires { typename T::mapped_type; })
        return AddMap<T>();
    else if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> && std::is_class_v<T>)
        return Add<T>(Kind::Struct);
    else // a class of static members, whose values do not exist
        return Types::Add(Kind::Struct, typeid(T), kValueOperations<std::nullptr_t>);
}

} // namespace detail

// A class and a Ref to it have the same Type.
template <class T>
const Type& TypeOf()
{
    // Made once for each T, on first use, and the same address ever after, which is what lets IsA
    // compare types by address. Making a type must not ask for that same type again, since that
    // would re-enter this initialiser.
    static const Type& type = detail::Make(static_cast<T*>(nullptr));
    return type;
}

// Empty unless the object is a T.
template <class T>
Ref<T> Cast(const RefCounted* object)
{
    // IsA makes the downcast valid. An object with a lineage of 2 classes is no T whose own
    // lineage has 3: depth 2 lies past its end, and the result is empty. The const of the object
    // is not carried over to the result.
    return object && object->GetType().IsA(TypeOf<T>()) ? static_cast<T*>(const_cast<RefCounted*>(object)) : nullptr;
}

template <class T>
Ref<T> Cast(const RefBase& reference)
{
    return Cast<T>(reference.Untyped());
}

// The described name of an enumerator, or its number.
template <class Enum>
std::string EnumName(Enum value)
{
    return Value(value).ToString();
}

} // namespace vandrel
