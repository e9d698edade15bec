// How a class describes its members, once, for scripts, files, copying and calls by name:
//
//     void Door::Describe(TypeBuilder<Door>& type)
//     {
//         type.ForBoth().Field("speed", &Door::speed).Property("isOpen", &Door::IsOpen, &Door::SetOpen);
//         type.ForScripts().Function("Get", &Get).Method("Swing", &Door::Swing, /* seconds = */ 1.f);
//         type.ForFiles().Field("hinge", &Door::hinge);
//     }
//
// A type goes by its C++ name, with dots: a nested type hangs under its owner, and a namespace is a script module.
// Bases are found without being told. To add methods to another library's class, make a TypeBuilder for it.
#pragma once

#include "engine/reflect/TypeOf.h"

namespace vandrel {

// The part of TypeBuilder that does not depend on the class.
class TypeBuilderBase {
protected:
    TypeBuilderBase(const Type& type, const char* name) : type(Types::Publish(type, name)) {}

    void Select(Access first, Access second = Access::ByName);
    void AddField(const char* name, const Type& held, decltype(Member::locate) locate, ErasedPointer target,
                  bool isStatic, bool isWritable);
    void AddProperty(const char* name, Function getter, Function setter, bool isStatic);
    void AddFunction(const char* name, Function function, bool isMethod, std::initializer_list<Value> defaults);
    void AddEnum(const Type& enumeration, std::vector<Enumerator> enumerators);

    Type& type;
    bool mayBeGlobal = true;

private:
    Member& AddMember(const char* name, Member::Form form, bool isStatic);

    uint8_t access = 0;
};

template <class T>
class TypeBuilder : TypeBuilderBase {
public:
    explicit TypeBuilder(const char* otherName = nullptr) : TypeBuilderBase(TypeOf<T>(), otherName)
    {
        if constexpr (kIsClass && std::is_default_constructible_v<T>)
            type.create = []() -> Ref<RefCounted> { return MakeRef<T>(); };
    }

    // These say whom the members that follow are for. A class with a section for scripts is a global of the scripts.
    TypeBuilder& ForScripts() { return Select(Access::Scripts), *this; }
    TypeBuilder& ForFiles() { return Select(Access::Files), *this; } // also what a copy carries
    TypeBuilder& ForBoth() { return Select(Access::Scripts, Access::Files), *this; }
    TypeBuilder& ForMessages() { return Select(Access::Messages), *this; } // from outside the program
    TypeBuilder& ByName() { return Select(Access::ByName), *this; }        // buttons, animations, delayed calls

    // Scripts get the class through Reflect.Type alone.
    TypeBuilder& NotGlobal()
    {
        mayBeGlobal = type.isGlobal = false;
        return *this;
    }

    template <class Owner, class F>
    TypeBuilder& Field(const char* name, F Owner::*field)
    {
        AddField(name, FieldType<F>(), &Locate<F Owner::*>, detail::Erase(field), false, !std::is_const_v<F>);
        return *this;
    }

    // A static field. A constant is read-only.
    template <class F>
    TypeBuilder& Field(const char* name, F* field)
    {
        const auto locate = [](const ErasedPointer& target, void*) { return detail::Restore<void*>(target); };
        AddField(name, FieldType<F>(), locate, detail::Erase(field), true, !std::is_const_v<F>);
        return *this;
    }

    template <class Pointer>
    TypeBuilder& ReadOnlyField(const char* name, Pointer field)
    {
        Field(name, field);
        type.members.back().isWritable = false;
        return *this;
    }

    // A static container that `reach` fills on first use. Scripts get a live view, as of any field.
    template <class F>
    TypeBuilder& FieldOnDemand(const char* name, F& (*reach)())
    {
        const auto locate = [](const ErasedPointer& target, void*) -> void* {
            return &detail::Restore<F& (*)()>(target)();
        };
        AddField(name, FieldType<F>(), locate, detail::Erase(reach), true, false);
        type.members.back().isMadeOnDemand = true;
        return *this;
    }

    // Wherever a callable is asked for, it is a member function, a function or a lambda without captures; the latter
    // two take the object first, as `T&` or `const Ref<T>&`. Leave the getter or the setter out with nullptr.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter = nullptr)
    {
        return AddProperty(name, Wrap(getter), Wrap(setter), false), *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& StaticProperty(const char* name, Getter getter, Setter setter = nullptr)
    {
        return AddProperty(name, Wrap(getter), Wrap(setter), true), *this;
    }

    // A repeated name is an overload. The values after the callable are the defaults of its last parameters; a last
    // std::optional needs none. A tuple or a pair comes back to a script as several results.
    template <class Callable, class... Defaults>
    TypeBuilder& Method(const char* name, Callable callable, Defaults... defaults)
    {
        return AddFunction(name, Wrap(callable), true, {Value(defaults)...}), *this;
    }

    // A static function.
    template <class Callable, class... Defaults>
    TypeBuilder& Function(const char* name, Callable callable, Defaults... defaults)
    {
        static_assert(!std::is_member_function_pointer_v<Callable>, "describe a member function with Method");
        return AddFunction(name, Wrap(callable), false, {Value(defaults)...}), *this;
    }

    // `Class.New(args...)`
    template <class... Args, class... Defaults>
    TypeBuilder& New(Defaults... defaults)
    {
        if constexpr (kIsClass)
            return Function(
                "New", [](Args... args) { return MakeRef<T>(std::move(args)...); }, defaults...);
        else
            return Function(
                "New", [](Args... args) { return T{std::move(args)...}; }, defaults...);
    }

    // An enumeration that this class declares or is the first to use. Files spell its values by name.
    template <class E>
    TypeBuilder& Enum(std::initializer_list<std::pair<const char*, E>> enumerators)
    {
        std::vector<Enumerator> all;
        for (const auto& [name, value] : enumerators)
            all.push_back({name, static_cast<int64_t>(value)});
        return AddEnum(TypeOf<E>(), std::move(all)), *this;
    }

    // Lets files spell a struct as a text. `parse` fills the struct, or answers false.
    TypeBuilder& SpeltBy(bool (*parse)(std::string_view text, void* value)) { return type.parse = parse, *this; }

private:
    static constexpr bool kIsClass = std::derived_from<T, RefCounted>;

    template <class F>
    static const Type& FieldType()
    {
        using Plain = std::remove_const_t<F>;
        static_assert(std::same_as<Plain, detail::Held<F>>, "a field holds objects by Ref and texts as std::string");
        return TypeOf<Plain>();
    }

    template <class Pointer>
    static void* Locate(const ErasedPointer& target, void* self)
    {
        T* object = static_cast<T*>(static_cast<std::conditional_t<kIsClass, RefCounted, T>*>(self));
        return const_cast<void*>(static_cast<const void*>(&(object->*detail::Restore<Pointer>(target))));
    }

    template <class Callable>
    static vandrel::Function Wrap(Callable callable)
    {
        if constexpr (std::is_null_pointer_v<Callable>)
            return {};
        else
            return detail::FunctionOf<T>(callable);
    }
};

template <class... Ts>
void Types::Register()
{
    const auto describe = []<class T>(TypeBuilder<T> type) {
        if constexpr (requires { T::Describe(type); })
            T::Describe(type);
    };
    (describe(TypeBuilder<Ts>()), ...);
}

template <class Enum>
void Types::RegisterEnum(std::initializer_list<std::pair<const char*, Enum>> enumerators, Access access)
{
    TypeBuilder<Enum> type;
    if (access == Access::Scripts)
        type.ForScripts();
    type.Enum(enumerators);
}

} // namespace vandrel
