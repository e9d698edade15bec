/*
 * Keeps the registry of all type records and works on raw values through them. Add makes a record,
 * OfClass makes one for a C++ class the first time it is asked for and links it to its bases, and
 * Publish gives it a name that Find can look up. Member reads and writes fields directly and
 * properties through their accessors, while the number functions convert between a described size
 * and sign and a double or int64_t, refusing on writing what does not fit.
 */
#include "engine/reflect/Type.h"

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeOf.h"

#include <cxxabi.h>

#include <limits>
#include <mutex>
#include <ranges>
#include <typeindex>

namespace vandrel {
namespace {

// Types live in a deque because references to them are handed out and must survive its growth. The
// mutex is recursive because OfClass, while holding it, calls Add and itself.
struct Registry {
    std::recursive_mutex mutex; // records are also read and written on worker threads
    std::deque<Type> types;
    std::unordered_map<std::type_index, Type*> classes;
    std::map<std::string, const Type*, std::less<>> byName;
    std::vector<const Type*> registered;
};

std::string DottedName(const std::type_info& info)
{
    // The demangler returns null on failure, in which case the raw name is used, and otherwise
    // memory that has to go back through free.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : info.name();
    // The longer scope comes first, or "vandrel::test::Gear" would lose only "vandrel::" and end
    // up as "test.Gear" instead of "Gear".
    for (const char* scope : {"vandrel::test::", "vandrel::", "(anonymous namespace)::"})
        name = ReplaceAll(name, scope, "");
    return ReplaceAll(name, "::", ".");
}

// These names serve messages and are not unique: integers of every size are called "integer".
// Publish demands uniqueness only of the types it registers.
std::string NameFor(Kind kind, const std::type_info& info)
{
    switch (kind) {
    case Kind::Void: return "nothing";
    case Kind::Bool: return "boolean";
    case Kind::Integer: return "integer";
    case Kind::Float: return "number";
    case Kind::String: return "string";
    case Kind::List: return "list";
    case Kind::Map: return "map";
    case Kind::Callback:
    case Kind::Event: return "function";
    case Kind::Type: return "class";
    case Kind::Any: return "value";
    default: return DottedName(info);
    }
}

// The compiler's own record of the bases spares every description from repeating them.
const std::type_info* CountedBaseOf(const std::type_info& info)
{
    // The ABI uses this record for a single public, non-virtual base and the next one for other
    // kinds of inheritance. The result is the direct base that leads to RefCounted, the first such
    // one if there are several. RefCounted has no base itself, so it yields null and ends the
    // recursion.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
        const std::type_info& base = *single->__base_type;
        return base == typeid(RefCounted) || CountedBaseOf(base) ? &base : nullptr;
    }
    if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        for (const auto& entry : std::span(&multiple->__base_info[0], multiple->__base_count))
            if (*entry.__base_type == typeid(RefCounted) || CountedBaseOf(*entry.__base_type))
                return entry.__base_type;
    }
    return nullptr;
}

// Calls `visit` with a value of the C++ integer that has the type's size and sign.
template <class Visitor>
auto WithInteger(const Type& type, Visitor visit)
{
    // The visitor gets a zero whose type is all that matters. Any size other than 1, 2 or 4 is
    // taken as 8 bytes.
    switch (type.operations->size) {
    case 1: return type.isSigned ? visit(int8_t()) : visit(uint8_t());
    case 2: return type.isSigned ? visit(int16_t()) : visit(uint16_t());
    case 4: return type.isSigned ? visit(int32_t()) : visit(uint32_t());
    default: return type.isSigned ? visit(int64_t()) : visit(uint64_t());
    }
}

template <class Number>
Number Load(const void* place)
{
    Number number;
    // Copying bytes puts no demand on the alignment of the place.
    std::memcpy(&number, place, sizeof number);
    return number;
}

template <class Number>
bool Store(void* place, Number number)
{
    // Returns true so that callers can chain it behind a range check with &&.
    std::memcpy(place, &number, sizeof number);
    return true;
}

Value SelfOf(const Member& member, void* self)
{
    // An object is passed by reference, so accessors work on the original. A struct is passed as a
    // copy, which is why Member::Set has to write it back.
    if (member.owner->kind == Kind::Class)
        return Value(*member.owner, RefBase(static_cast<RefCounted*>(self)));
    return Value::CopyOf(*member.owner, self);
}

} // namespace

Value Function::DefaultFor(size_t parameter) const
{
    // Defaults belong to the last parameters. With three parameters and one default, firstDefault
    // is 2: parameter 2 takes defaults[0], and parameter 1 gets the default value of its type.
    const size_t firstDefault = parameters.size() - defaults.size();
    return parameter >= firstDefault ? defaults[parameter - firstDefault] : Value::DefaultOf(*parameters[parameter]);
}

Value Member::Get(void* self) const
{
    if (form == Form::Function || !isReadable)
        throw Error("{}.{} cannot be read", owner->name, name);
    if (form == Form::Field)
        return Value::CopyOf(*type, Address(self));
    // A static getter has no self, so it is handed an empty value.
    Value object = isStatic ? Value() : SelfOf(*this, self);
    Value result;
    getter.Invoke(&object, result);
    return result;
}

void Member::Set(void* self, Value value) const
{
    if (form == Form::Function || !isWritable)
        throw Error("{}.{} cannot be written", owner->name, name);
    if (form == Form::Field)
        return type->operations->assign(Address(self), std::move(value).ConvertTo(*type).Address());
    // Slot 0 is the object and slot 1 the new value. For a static setter slot 0 stays empty and is
    // skipped by adding isStatic, which counts as 1. The value is the last parameter in both
    // cases.
    Value arguments[] = {isStatic ? Value() : SelfOf(*this, self),
                         std::move(value).ConvertTo(*setter.parameters.back())};
    Value ignored;
    setter.Invoke(arguments + isStatic, ignored);
    if (!isStatic && owner->kind == Kind::Struct) // the setter has worked on a copy
        owner->operations->assign(self, arguments[0].Address());
}

const Member* Type::FindMember(std::string_view memberName) const
{
    // The lineage runs from base to derived, so searching it backwards lets a derived member hide
    // a base member of the same name.
    for (const Type* type : lineage | std::views::reverse)
        for (const Member& member : type->members)
            if (member.name == memberName)
                return &member;
    return nullptr;
}

std::vector<const Member*> Type::StoredMembers() const
{
    std::vector<const Member*> stored;
    // Members of the base come first. Nothing is hidden here: a name used in both base and derived
    // class is listed twice.
    for (const Type* type : lineage)
        for (const Member& member : type->members)
            if (member.Allows(Access::Files))
                stored.push_back(&member);
    return stored;
}

Ref<RefCounted> Type::Create() const
{
    if (!create)
        throw Error("a {} cannot be made by its name", name);
    return create();
}

double Type::ReadNumber(const void* place) const
{
    if (kind == Kind::Float)
        return operations->size == sizeof(float) ? Load<float>(place) : Load<double>(place);
    // Integers beyond 2^53 may be rounded, as a double cannot hold them all.
    return WithInteger(*this, [&]<class I>(I) { return static_cast<double>(Load<I>(place)); });
}

int64_t Type::ReadInteger(const void* place) const
{
    // Meant for integer storage, since the bytes are read by size and sign without a look at the
    // kind. Unsigned 64-bit values above the int64_t maximum come out negative.
    return WithInteger(*this, [&]<class I>(I) { return static_cast<int64_t>(Load<I>(place)); });
}

bool Type::WriteNumber(void* place, double number) const
{
    if (kind == Kind::Float && operations->size == sizeof(double))
        return Store(place, number);
    if (kind == Kind::Float)
        return FitsSingle(number) && Store(place, static_cast<float>(number));
    // Fractions are cut towards zero, so 3.9 is stored as 3 and -0.5 fits even an unsigned type as
    // 0. If the result is out of range, nothing is written and false is returned.
    const double whole = std::trunc(number);
    return HoldsWhole(whole) && WithInteger(*this, [&]<class I>(I) { return Store(place, static_cast<I>(whole)); });
}

bool Type::HoldsWhole(double whole) const
{
    return WithInteger(*this, [&]<class I>(I) {
        using Limits = std::numeric_limits<I>;
        // The largest 64-bit integers have no exact double, and rounding up would let 2^63 pass
        // for an int64_t. Halving, adding one and doubling gives the exact power of two just above
        // the maximum: 127 + 1 = 128, times 2 is 256 for uint8_t. NaN fails both comparisons.
        return whole >= static_cast<double>(Limits::min()) && whole < static_cast<double>(Limits::max() / 2 + 1) * 2;
    });
}

bool Type::WriteInteger(void* place, int64_t number) const
{
    if (kind == Kind::Float)
        return WriteNumber(place, static_cast<double>(number));
    // The comparison respects signs, so -1 is refused by every unsigned type and 300 by uint8_t.
    return WithInteger(*this,
                       [&]<class I>(I) { return std::in_range<I>(number) && Store(place, static_cast<I>(number)); });
}

const Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const
{
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* Type::FindEnumerator(int64_t value) const
{
    // Where enumerators share a value, the one described first is found.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

const Type* Types::Find(std::string_view name)
{
    const auto& byName = Immortal<Registry>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const std::vector<const Type*>& Types::Registered()
{
    return Immortal<Registry>().registered;
}

Type& Types::OfClass(const std::type_info& info)
{
    Registry& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    // Inserts null for a class not seen before. The reference stays good while the recursion below
    // adds bases, because an unordered_map does not move its elements.
    Type*& type = registry.classes[info];
    if (!type) {
        // Values of a class type are references, hence the operations of RefBase.
        type = &Add(Kind::Class, info, kValueOperations<RefBase>);
        if (const std::type_info* base = CountedBaseOf(info)) {
            // Copies the base's path and appends this type: a class derived from Object gets
            // RefCounted, Object, itself. Without a counted base the lineage stays as Add made it,
            // with the type alone.
            type->lineage = OfClass(*base).lineage;
            type->lineage.push_back(type);
        }
    }
    return *type;
}

Type& Types::Add(Kind kind, const std::type_info& info, const ValueOperations& operations)
{
    Registry& registry = Immortal<Registry>();
    const std::scoped_lock lock(registry.mutex);
    Type& type = registry.types.emplace_back();
    type.kind = kind;
    // Trivial here means both plain to copy and small enough for a Value's inline storage.
    type.isTrivial = operations.isTrivial && operations.size <= Value::kInlineSize;
    type.operations = &operations;
    type.name = NameFor(kind, info);
    type.lineage = {&type};
    // Lets Publish get from a const Type back to the record it may change.
    type.index = registry.types.size() - 1;
    return type;
}

Type& Types::Publish(const Type& known, const char* otherName)
{
    Registry& registry = Immortal<Registry>();
    Type& type = registry.types[known.index];
    // Only the first call has an effect; later ones return the record without renaming it.
    if (std::exchange(type.isRegistered, true))
        return type;
    // The new name has to be in place before the lookup entry is made from it.
    if (otherName)
        type.name = otherName;
    if (!registry.byName.emplace(type.name, &type).second)
        throw Error("two types are named {}", type.name);
    registry.registered.push_back(&type);
    return type;
}

} // namespace vandrel
