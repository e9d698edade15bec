/*
 * Turns described values into JSON and back, guided by their Type. Text first passes a check for
 * faults and depth, then becomes a Json tree, which a Reader walks together with the type, writing
 * into memory that the caller provides. The way out is a recursive Write over the same stored
 * members. While reading, the path walked so far is kept, so that an error can say where it arose.
 * JsonRules decide whether unknown members are tolerated and how strings become object references.
 */
#include "engine/reflect/Json.h"

#include "engine/base/Strings.h"
#include "engine/reflect/Object.h"

#include <nlohmann/json.hpp>

namespace vandrel {
namespace {

// Bounds the text in Checker and the recursion in Write alike.
constexpr int kDeepestNesting = 200;
constexpr const char* kClassKey = "$type";

// A first pass over the text that builds nothing: it finds the faults and bounds the depth.
class Checker : public nlohmann::json_sax<Json> {
public:
    // True tells the parser to go on. Scalars do not nest, so they need no check.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(int64_t) override { return true; }
    bool number_unsigned(uint64_t) override { return true; }
    bool number_float(double, const std::string&) override { return true; }
    bool string(std::string&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(std::string&) override { return true; }
    bool start_object(size_t) override { return Descend(); }
    bool start_array(size_t) override { return Descend(); }
    bool end_object() override { return --depth >= 0; }
    bool end_array() override { return --depth >= 0; }

    // The library's text ends by quoting the input, which may be a secret.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& fault) override
    {
        // Cuts the bracketed exception name in front and everything from the quotation on, which
        // leaves the position and the kind of fault.
        std::string_view text = fault.what();
        text.remove_prefix(text.find("] ") + 2);
        throw Error(std::string(text.substr(0, text.find("; last read"))));
    }

private:
    bool Descend()
    {
        // The outermost array or object is level 1, so 200 levels pass and the next one throws.
        if (++depth > kDeepestNesting)
            throw Error("nested more than {} deep", kDeepestNesting);
        return true;
    }

    int depth = 0;
};

// Serves one reading, with its rules and its path. Read and ReadMembers are to be called inside
// Run, since only there does an error get its place.
class Reader {
public:
    explicit Reader(const JsonRules& rules) : rules(rules) {}

    // Runs a reading and puts the place in front of whatever it throws.
    template <class Reading>
    void Run(Reading reading)
    {
        try {
            reading();
        } catch (const std::exception& fault) {
            if (place.empty())
                throw;
            // The leading dot goes, so ".items[2].name" is reported as "items[2].name". A list at
            // the root keeps its bracket, as in "[2]".
            throw Error("{}: {}", place.substr(place.starts_with('.')), fault.what());
        }
    }

    void Read(const Json& json, const Type& type, void* value)
    {
        // Comes before the switch, so null is accepted for every kind and no case below has to
        // expect it.
        if (json.is_null())
            return Reset(type, value);
        switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = Expect(json.is_boolean(), json, type).get<bool>(); return;
        case Kind::String: *static_cast<std::string*>(value) = Expect(json.is_string(), json, type); return;
        case Kind::Integer:
        case Kind::Float:
        case Kind::Enum: return ReadNumber(json, type, value);
        case Kind::Struct: return ReadStruct(json, type, value);
        case Kind::Class: *static_cast<RefBase*>(value) = ReadObject(json, type); return;
        case Kind::List: return ReadList(Expect(json.is_array(), json, type), type, value);
        case Kind::Map: return ReadMap(Expect(json.is_object(), json, type), type, value);
        case Kind::Optional: return Read(json, *type.element, type.optional->emplace(value));
        case Kind::Type: *static_cast<const Type**>(value) = &FindType(Expect(json.is_string(), json, type)); return;
        case Kind::Any: *static_cast<Value*>(value) = ReadScalar(json); return;
        default: throw Error("a {} cannot be stored", type.name);
        }
    }

    // In the order of the description, whatever the order of the file.
    void ReadMembers(const Json& json, const Type& type, void* self)
    {
        // Unknown names are looked for before the first member is set, so one at this level leaves
        // the object untouched. The class key is exempt, as it is no member.
        Expect(json.is_object(), json, type);
        const std::vector<const Member*> members = type.StoredMembers();
        for (const auto& item : json.items())
            if (!rules.ignoresUnknownMembers && item.key() != kClassKey &&
                std::ranges::find(members, item.key(), &Member::name) == members.end())
                throw Error("{} stores no member \"{}\"", type.name, item.key());
        // A member that the JSON does not mention keeps its value.
        for (const Member* member : members)
            if (const auto found = json.find(member->name); found != json.end())
                ReadMember(*found, *member, self);
    }

private:
    // The step is taken off only when the reading returns. After a throw it stays, and that is how
    // Run learns the path to the fault.
    template <class Reading>
    void At(std::string_view step, Reading reading)
    {
        place += step;
        reading();
        place.resize(place.size() - step.size());
    }

    static const Json& Expect(bool fits, const Json& json, const Type& type)
    {
        if (!fits)
            throw Error("expected {}, got {}", type.name, json.type_name());
        return json;
    }

    static const Type& FindType(const std::string& name)
    {
        if (const Type* type = Types::Find(name))
            return *type;
        throw Error("there is no class \"{}\"", name);
    }

    // What has no empty form keeps its value.
    static void Reset(const Type& type, void* value)
    {
        // An optional is reset even when its type is trivial, because null is its empty form.
        if (!type.isTrivial || type.kind == Kind::Optional)
            type.operations->assign(value, Value::DefaultOf(type).Address());
    }

    static void ReadNumber(const Json& json, const Type& type, void* value)
    {
        // An enum may be given by name or, further down, by number.
        if (type.kind == Kind::Enum && json.is_string()) {
            const Enumerator* enumerator = type.FindEnumerator(json.get<std::string>());
            if (!enumerator)
                throw Error("{} has no value {}", type.name, PrintJson(json));
            type.WriteInteger(value, enumerator->value);
            return;
        }
        Expect(json.is_number(), json, type);
        // The library counts unsigned numbers as integers too. 5 is written as an integer, but
        // 9223372036854775808 is one more than int64_t holds and goes on as a double. A write that
        // returns false becomes the error below.
        const bool isInt64 =
            json.is_number_integer() && !(json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>()));
        if (!(isInt64 ? type.WriteInteger(value, json.get<int64_t>()) : type.WriteNumber(value, json.get<double>())))
            throw Error("{} does not fit the {}", PrintJson(json), type.name);
    }

    static Value ReadScalar(const Json& json)
    {
        if (json.is_boolean())
            return json.get<bool>();
        if (json.is_string())
            return json.get<std::string>();
        // Asked before the general number, so that 2 stays an integer and 2.0 becomes a double.
        if (json.is_number_integer())
            return json.get<int64_t>();
        return Expect(json.is_number(), json, TypeOf<Value>()).get<double>();
    }

    void ReadMember(const Json& json, const Member& member, void* self)
    {
        At("." + member.name, [&] {
            if (member.form == Member::Form::Field)
                return Read(json, *member.type, member.Address(self));
            // Starts from the present value where it can be read, so that a struct given only in
            // part keeps its other members when it is set again.
            Value value = member.isReadable ? member.Get(self) : Value::DefaultOf(*member.type);
            Read(json, *member.type, value.Address());
            member.Set(self, std::move(value));
        });
    }

    // Takes three forms: a string if the type can parse one, an array that fills the members in
    // the order of the description, or an object. An array may be shorter than the struct: [1, 2]
    // for three members leaves the third as it was.
    void ReadStruct(const Json& json, const Type& type, void* value)
    {
        if (json.is_string() && type.parse) {
            if (!type.parse(json.get<std::string>(), value))
                throw Error("{} is no {}", PrintJson(json), type.name);
        } else if (json.is_array()) {
            const std::vector<const Member*> members = type.StoredMembers();
            if (json.size() > members.size())
                throw Error("a {} has {} fields, not {}", type.name, members.size(), json.size());
            for (size_t i = 0; i < json.size(); ++i)
                ReadMember(json[i], *members[i], value);
        } else {
            ReadMembers(json, type, value);
        }
    }

    Ref<RefCounted> ReadObject(const Json& json, const Type& type)
    {
        if (json.is_string() && rules.resolve)
            return Value(rules.resolve(json, type)).ConvertTo(type).AsObject();
        // An empty place means the root, so an engine Object can still be read when it is itself
        // what was asked for.
        if (!rules.resolve && !place.empty() && type.IsA(TypeOf<Object>()))
            return nullptr; // in a record, a link into the game that wrote it
        // Without a class key this is null, and the declared type is created.
        const Json& className = Expect(json.is_object(), json, type).value(kClassKey, Json());
        const Type& actual = className.is_string() ? FindType(className) : type;
        // The file names the class, so it must be checked: an object of an unrelated class would
        // end up behind a reference of the declared type.
        if (!actual.IsA(type))
            throw Error("expected {}, got {}", type.name, actual.name);
        const Ref<RefCounted> object = actual.Create();
        ReadMembers(json, actual, object.Get());
        return object;
    }

    void ReadList(const Json& json, const Type& type, void* list)
    {
        if (type.list->resize) {
            // Emptied first, so that no element keeps members of the one that stood there before.
            // A list without resize has a fixed length, which the JSON must match.
            type.list->resize(list, 0);
            type.list->resize(list, json.size());
        } else if (json.size() != type.list->size(list)) {
            throw Error("expected {} elements, got {}", type.list->size(list), json.size());
        }
        for (size_t i = 0; i < json.size(); ++i)
            At(fmt::format("[{}]", i), [&] { Read(json[i], *type.element, type.list->at(list, i)); });
    }

    void ReadMap(const Json& json, const Type& type, void* map)
    {
        // The entries of the JSON replace the old ones instead of joining them.
        Reset(type, map);
        for (const auto& item : json.items()) {
            At("." + item.key(), [&] {
                const Value key = Value::DefaultOf(*type.key);
                // JSON keys are always text. For an integer key "12" is parsed to the number 12,
                // while other keys are read as strings, which also lets enum keys be given by
                // name.
                Read(type.key->kind == Kind::Integer ? ParseJson(item.key()) : Json(item.key()), *type.key,
                     key.Address());
                Read(item.value(), *type.element, type.map->insert(map, key.Address()));
            });
        }
    }

    // Only a reference: the rules must outlive the Reader.
    const JsonRules& rules;
    std::string place;
};

Json Write(const Type& type, void* value, int depth);

// Adds to the object that is passed in, which may already hold the class key. The temporary from
// Get lives until Write has returned, so its address stays good for the call.
Json WriteMembers(const Type& type, void* self, Json json, int depth)
{
    for (const Member* member : type.StoredMembers())
        if (member->isReadable)
            json[member->name] = Write(*member->type, member->Get(self).Address(), depth + 1);
    return json;
}

// An engine Object inside a record is a link into the running game, which a file cannot hold.
Json WriteObject(const Type& declared, RefCounted* object, int depth)
{
    // At depth 0 the Object is itself what is being written, so it is not replaced by null.
    if (!object || (depth > 0 && object->GetType().IsA(TypeOf<Object>())))
        return nullptr;
    Json json = Json::object();
    // Written only when the class differs from the declared one, which is what ReadObject assumes
    // when the key is absent.
    if (&object->GetType() != &declared)
        json[kClassKey] = object->GetType().name;
    return WriteMembers(object->GetType(), object, std::move(json), depth);
}

// Through its shortest text, so that 0.1f is not written as 0.10000000149.
double Widened(const Type& type, void* value)
{
    return ParseNumber<double>(Value::CopyOf(type, value).ToString()).value_or(0);
}

Json Write(const Type& type, void* value, int depth)
{
    // Cycles are noticed by depth alone, as visited objects are not remembered. Plain data nested
    // deeper than the limit is refused as well.
    if (depth > kDeepestNesting)
        throw Error("a {} that contains itself cannot be written", type.name);
    Json json;
    switch (type.kind) {
    case Kind::Bool: return *static_cast<bool*>(value);
    case Kind::Integer:
    case Kind::Enum: return type.ReadInteger(value);
    case Kind::Float: return Widened(type, value);
    case Kind::String: return *static_cast<std::string*>(value);
    case Kind::Struct: return WriteMembers(type, value, Json::object(), depth);
    case Kind::Class: return WriteObject(type, static_cast<RefBase*>(value)->Untyped(), depth);
    case Kind::Any: return ToJson(*static_cast<Value*>(value));
    // An empty optional is written as null, which Read turns back into an empty one.
    case Kind::Optional: value = type.optional->get(value); return value ? Write(*type.element, value, depth) : json;
    case Kind::List:
        // Set explicitly, as for the map below, so that an empty list is written as [] and not as
        // null.
        json = Json::array();
        for (size_t i = 0; i < type.list->size(value); ++i)
            json.push_back(Write(*type.element, type.list->at(value, i), depth + 1));
        return json;
    case Kind::Map:
        json = Json::object();
        type.map->forEach(value, [&](const void* key, void* element) {
            json[Value::CopyOf(*type.key, key).ToString()] = Write(*type.element, element, depth + 1);
        });
        return json;
    default: throw Error("a {} cannot be stored", type.name);
    }
}

} // namespace

Json ParseJson(std::string_view text)
{
    constexpr bool kAllowsComments = true;
    Checker checker;
    // Throws on malformed or too deeply nested text before any tree is built. Both passes must
    // agree on comments, or the second could refuse what the first let through.
    Json::sax_parse(text, &checker, Json::input_format_t::json, true, kAllowsComments);
    return Json::parse(text, nullptr, true, kAllowsComments);
}

std::string PrintJson(const Json& json, int indent)
{
    // Bytes that are not valid UTF-8 are replaced instead of making the call throw, and other
    // characters beyond ASCII are written as they are.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The place must already hold a value of the type. If the reading throws, whatever was read before
// the fault stays there.
void ReadJson(const Json& json, const Type& type, void* place, const JsonRules& rules)
{
    Reader reader(rules);
    reader.Run([&] { reader.Read(json, type, place); });
}

// Goes by the class that the object already has; a class key in the JSON is passed over.
void ReadJsonMembers(const Json& json, RefCounted& object, const JsonRules& rules)
{
    Reader reader(rules);
    reader.Run([&] { reader.ReadMembers(json, object.GetType(), &object); });
}

Json ToJson(const Value& value)
{
    return value.HasValue() ? Write(value.GetType(), value.Address(), 0) : Json();
}

std::string ToJsonText(const Value& value, int indent)
{
    return PrintJson(ToJson(value), indent);
}

Value FromJsonText(std::string_view text, const Type& type, const JsonRules& rules)
{
    const Json json = ParseJson(text);
    // Read would take null as a reset and quietly return the default value, so it is refused here.
    if (json.is_null())
        throw Error("expected {}, got null", type.name);
    Value value = Value::DefaultOf(type);
    ReadJson(json, type, value.Address(), rules);
    return value;
}

} // namespace vandrel
