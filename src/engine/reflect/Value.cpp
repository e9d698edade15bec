/*
 * Builds, copies, converts and prints values through the operations of the type they hold. A null
 * storage means empty; otherwise the type's size decides whether the content lies in place or in
 * memory that the value owns. Construct and TakeFrom overwrite what they find, so they need an
 * empty value. Copying constructs a default first and assigns over it. ConvertTo uses up the value
 * and yields one of the wanted type or throws.
 */
#include "engine/reflect/Value.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/TypeOf.h"

namespace vandrel {
namespace {

// Bool is left out, so ConvertTo turns neither true into 1 nor 1 into true.
bool IsNumber(Kind kind)
{
    return kind == Kind::Integer || kind == Kind::Float || kind == Kind::Enum;
}

Value ConvertNumber(const Value& from, const Type& type)
{
    const Type& source = from.GetType();
    Value to = Value::DefaultOf(type);
    const bool fits = source.kind == Kind::Float ? type.WriteNumber(to.Address(), source.ReadNumber(from.Address()))
                                                 : type.WriteInteger(to.Address(), source.ReadInteger(from.Address()));
    if (!fits)
        throw Error("{} does not fit the {}", from.ToString(), type.name);
    return to;
}

std::string StructText(const Value& value)
{
    std::vector<std::string> fields;
    for (const Member& member : value.GetType().members)
        if (member.form == Member::Form::Field && !member.isStatic)
            fields.push_back(member.Get(value.Address()).ToString());
    return fmt::format("({})", Join(fields, ", "));
}

std::string ObjectText(const RefBase& reference)
{
    if (const Ref<Object> object = Cast<Object>(reference))
        return object->ToString();
    return reference ? reference.LastType()->name : "null";
}

} // namespace

Value::Value(const Value& other)
{
    if (other.storage)
        other.storage->operations->assign(Construct(*other.storage), other.Address());
}

Value& Value::operator=(Value other) noexcept
{
    // The parameter is already a separate value, so assigning a value to itself survives this.
    Clear();
    TakeFrom(other);
    return *this;
}

Value Value::DefaultOf(const Type& type)
{
    Value value;
    value.Construct(type);
    return value;
}

Value Value::CopyOf(const Type& type, const void* from)
{
    Value value;
    type.operations->assign(value.Construct(type), from);
    return value;
}

void* Value::Construct(const Storage& type)
{
    if (type.operations->size > kInlineSize)
        elsewhere = ::operator new(type.operations->size);
    // Address() reads storage to choose between the two places, so this has to come before it.
    storage = &type;
    type.operations->construct(Address());
    return Address();
}

Value Value::ConvertTo(const Storage& type) &&
{
    return std::move(*this).ConvertTo(static_cast<const Type&>(type));
}

Value Value::ConvertTo(const Type& type) &&
{
    if (storage == &type)
        return std::move(*this);
    // Unwrapped first, so that the rules below see the inner value, which may be empty.
    if (GetKind() == Kind::Any)
        return std::move(Unchecked<Value>()).ConvertTo(type);

    // The order of the cases matters. Any wraps even an empty value. Otherwise an empty value
    // leaves the target at its default, except that a number, Bool or Struct throws. A null
    // reference converts to any class, a set one only to a class that its object IsA.
    Value converted = DefaultOf(type);
    if (type.kind == Kind::Any)
        converted.Unchecked<Value>() = std::move(*this);
    else if (!storage && !IsNumber(type.kind) && type.kind != Kind::Bool && type.kind != Kind::Struct)
        return converted;
    else if (type.kind == Kind::Optional)
        type.element->operations->assign(type.optional->emplace(converted.Address()),
                                         std::move(*this).ConvertTo(*type.element).Address());
    else if (IsNumber(GetKind()) && IsNumber(type.kind))
        return ConvertNumber(*this, type);
    else if (GetKind() == Kind::Class && type.kind == Kind::Class && (!AsObject() || AsObject()->GetType().IsA(type)))
        converted.Unchecked<RefBase>() = Unchecked<RefBase>();
    else
        throw Error("expected {}, got {}", type.name,
                    AsObject() ? AsObject()->GetType().name
                    : storage  ? GetType().name
                               : "nothing");
    return converted;
}

std::string Value::ToString() const
{
    switch (GetKind()) {
    case Kind::Void: return "";
    case Kind::Bool: return BoolText(Unchecked<bool>());
    case Kind::String: return Unchecked<std::string>();
    case Kind::Struct: return StructText(*this);
    case Kind::Class: return ObjectText(Unchecked<RefBase>());
    case Kind::Any: return Unchecked<Value>().ToString();
    case Kind::Type: return Unchecked<const Type*>() ? Unchecked<const Type*>()->name : "";
    case Kind::Float:
        // Formatting at the stored width keeps the text short: 0.1f gives 0.1, but widened to
        // double it would give 0.10000000149011612.
        return storage->operations->size == sizeof(float) ? fmt::format("{}", Unchecked<float>())
                                                          : fmt::format("{}", Unchecked<double>());
    case Kind::Enum:
        // A number that matches no enumerator falls through and is shown as digits.
        if (const Enumerator* enumerator = GetType().FindEnumerator(GetType().ReadInteger(Address())))
            return enumerator->name;
        [[fallthrough]];
    case Kind::Integer: return std::to_string(GetType().ReadInteger(Address()));
    default: return GetType().name;
    }
}

void Value::TakeFrom(Value& other) noexcept
{
    storage = other.storage;
    // Large content changes hands by pointer, and resetting other.storage keeps it from being
    // freed twice. Small content is moved and its source destroyed. Either way, other ends up
    // empty.
    if (storage && storage->operations->size > kInlineSize) {
        elsewhere = other.elsewhere;
        other.storage = nullptr;
    } else if (storage) {
        storage->operations->moveConstruct(bytes, other.bytes);
        other.Clear();
    }
}

void Value::Release()
{
    storage->operations->destroy(Address());
    if (storage->operations->size > kInlineSize)
        ::operator delete(elsewhere);
}

} // namespace vandrel
