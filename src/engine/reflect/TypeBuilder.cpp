/*
 * Fills in a published Type from the erased pointers and wrapped Functions that the templates of
 * TypeBuilder hand over. Select stores whom the next members are for, and the Add calls after it
 * stamp that access on what they add, so a section is chosen before its members. A description
 * that contradicts itself throws while it is being registered.
 */
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Once a default or an optional has begun, a caller may stop.
size_t CountRequired(const Function& function)
{
    // With parameters (object, float, optional) and no defaults, this starts at 3 and the loop
    // lowers it to 2. An optional that has a plain parameter after it stays required.
    size_t required = function.parameters.size() - function.defaults.size();
    while (required > 0 && function.parameters[required - 1]->kind == Kind::Optional)
        --required;
    return required;
}

} // namespace

void TypeBuilderBase::Select(Access first, Access second)
{
    access = static_cast<uint8_t>(first) | static_cast<uint8_t>(second);
    if (first == Access::Scripts && mayBeGlobal)
        type.isGlobal = true;
}

Member& TypeBuilderBase::AddMember(const char* name, Member::Form form, bool isStatic)
{
    if (std::ranges::find(type.members, name, &Member::name) != type.members.end())
        throw Error("{}.{} is described twice", type.name, name);
    Member& member = type.members.emplace_back(name, &type, form, access, isStatic);
    // Static values and functions are no part of one object's stored state.
    if (isStatic || form == Member::Form::Function)
        member.access &= ~static_cast<uint8_t>(Access::Files);
    return member;
}

void TypeBuilderBase::AddField(const char* name, const Type& held, decltype(Member::locate) locate,
                               ErasedPointer target, bool isStatic, bool isWritable)
{
    Member& member = AddMember(name, Member::Form::Field, isStatic);
    member.type = &held;
    member.locate = locate;
    member.target = target;
    member.isWritable = isWritable;
}

void TypeBuilderBase::AddProperty(const char* name, Function getter, Function setter, bool isStatic)
{
    const size_t selves = isStatic ? 0 : 1;
    // An accessor that was left out has a null thunk and is not counted. For an object the getter
    // takes 1 parameter and the setter 2; for a static property, 0 and 1.
    if ((getter.thunk && getter.parameters.size() != selves) ||
        (setter.thunk && setter.parameters.size() != selves + 1))
        throw Error("the accessors of {}.{} have the wrong number of parameters", type.name, name);

    Member& member = AddMember(name, Member::Form::Property, isStatic);
    member.isReadable = getter.thunk != nullptr;
    member.isWritable = setter.thunk != nullptr;
    member.type = member.isReadable ? getter.result : setter.parameters.back();
    member.getter = std::move(getter);
    member.setter = std::move(setter);
    if (!member.isWritable)
        member.access &= ~static_cast<uint8_t>(Access::Files);
}

void TypeBuilderBase::AddFunction(const char* name, Function function, bool isMethod,
                                  std::initializer_list<Value> defaults)
{
    if (function.parameters.size() < defaults.size() + isMethod)
        throw Error("{}.{} has too few parameters for its description", type.name, name);
    // With 4 parameters and 2 defaults, the defaults belong to parameters 2 and 3. They are
    // converted now because the thunk reads its arguments unchecked.
    size_t parameter = function.parameters.size() - defaults.size();
    for (const Value& value : defaults)
        function.defaults.push_back(Value(value).ConvertTo(*function.parameters[parameter++]));
    function.required = CountRequired(function);
    function.isMethod = isMethod;

    // A field or property of this name is no overload: it goes on to AddMember, which throws.
    const auto found = std::ranges::find(type.members, name, &Member::name);
    const bool isOverload = found != type.members.end() && found->form == Member::Form::Function;
    Member& member = isOverload ? *found : AddMember(name, Member::Form::Function, !isMethod);
    // Access belongs to the name, so an overload described in another section opens the earlier
    // ones to it too.
    member.access |= access & ~static_cast<uint8_t>(Access::Files);
    member.overloads.push_back(std::move(function));
}

void TypeBuilderBase::AddEnum(const Type& enumeration, std::vector<Enumerator> enumerators)
{
    Type& described = Types::Publish(enumeration);
    described.enumerators = std::move(enumerators);
    described.isGlobal = access & static_cast<uint8_t>(Access::Scripts);
}

} // namespace vandrel
