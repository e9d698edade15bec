// The module "pb": Lua tables to and from Protocol Buffers, over dynamic messages. See docs/scripting.md.
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scriptlibs/Libraries.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <lua.hpp>

namespace vandrel::lua {
namespace {

namespace proto = google::protobuf;
using Field = proto::FieldDescriptor;

constexpr int kDeepestNesting = 100;
constexpr int kStackPerLevel = 8;
// A double holds every whole number up to 2^53 = 9007199254740992 exactly; 2^53 + 1 is the first
// that it rounds.
constexpr int64_t kLargestExactInteger = int64_t{1} << 53;

// Raises a Lua error for what is neither a string nor a number. The view points into Lua's memory,
// so the value has to stay on the stack while it is used.
std::string_view TextAt(lua_State* L, int index)
{
    size_t length = 0;
    const char* text = luaL_checklstring(L, index, &length);
    return {text, length};
}

void PushText(lua_State* L, std::string_view text)
{
    lua_pushlstring(L, text.data(), text.size());
}

// The message types that one VM has loaded.
class Schema : proto::DescriptorPool::ErrorCollector {
public:
    void Load(std::string_view descriptorSet)
    {
        proto::FileDescriptorSet files;
        if (!files.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size())))
            throw Error("the bytes are no descriptor set");
        // Files are built in the order of the set, so an imported file has to come before those
        // that use it. The files built before a faulty one stay loaded.
        for (const proto::FileDescriptorProto& file : files.file())
            if (!pool.BuildFileCollectingErrors(file, this))
                throw Error(std::exchange(firstFault, {}));
    }

    std::unique_ptr<proto::Message> New(std::string_view typeName)
    {
        // Removes one character or none, so ".game.Item" and "game.Item" name the same type.
        typeName.remove_prefix(typeName.starts_with('.'));
        const proto::Descriptor* type = pool.FindMessageTypeByName(std::string(typeName));
        if (!type)
            throw Error("no message type {} has been loaded", typeName);
        return std::unique_ptr<proto::Message>(factory.GetPrototype(type)->New());
    }

private:
    void AddError(const std::string& file, const std::string&, const proto::Message*, ErrorLocation,
                  const std::string& message) override
    {
        // Keeps the first fault of a file and drops those after it.
        if (firstFault.empty())
            firstFault = file + ": " + message;
    }

    // Declared before the factory so that it is destroyed after it: the factory's message types
    // refer to descriptors in the pool.
    proto::DescriptorPool pool;
    proto::DynamicMessageFactory factory;
    std::string firstFault;
};

// Fills a message from the value on top of the stack.
class Encoder {
public:
    explicit Encoder(lua_State* L) : L(L) {}

    // Walks the fields of the message type and asks the table for each, so keys that the type does
    // not know are ignored and a nil leaves its field unset. The table stays on top throughout.
    void FillMessage(proto::Message& message, int depth = 0)
    {
        // The outermost message has depth 0. A table that contains itself, under a type that does
        // too, would otherwise recurse without end.
        if (depth > kDeepestNesting || !lua_checkstack(L, kStackPerLevel))
            throw Error("the table is nested too deeply, or contains itself");
        const proto::Descriptor& type = *message.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            lua_getfield(L, -1, type.field(i)->name().c_str());
            if (!lua_isnil(L, -1))
                FillField(message, *type.field(i), depth);
            lua_pop(L, 1);
        }
    }

private:
    void FillField(proto::Message& message, const Field& field, int depth)
    {
        if (!field.is_repeated())
            return Put(message, field, depth);
        Expect(LUA_TTABLE, field);
        // A map field counts as repeated as well, so it has to be singled out before the table is
        // read as a list.
        if (field.is_map())
            return FillMap(message, field, depth);
        for (int i = 1, count = static_cast<int>(lua_objlen(L, -1)); i <= count; ++i) {
            lua_rawgeti(L, -1, i);
            // A nil from a hole in the list is refused by the type check in Put.
            Put(message, field, depth);
            lua_pop(L, 1);
        }
    }

    void FillMap(proto::Message& message, const Field& field, int depth)
    {
        for (lua_pushnil(L); lua_next(L, -2);) {
            proto::Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            // The value lies on top, so it goes in first; popping it brings up the key, which then
            // stays for lua_next. The key is not converted in place either, because Put checks for
            // a string before taking its text.
            Put(entry, *field.message_type()->map_value(), depth);
            lua_pop(L, 1);
            Put(entry, *field.message_type()->map_key(), depth);
        }
    }

    // Sets a single field, or adds to a repeated one.
    void Put(proto::Message& message, const Field& field, int depth)
    {
        using R = proto::Reflection;
        const R& reflection = *message.GetReflection();
        // Pairs the setter of a type with its adder and lets the field choose, so each case below
        // serves both single and repeated fields.
        const auto put = [&](auto set, auto add, auto value) {
            (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
        };
        switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, Integer<int32_t>(field));
        case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, Integer<int64_t>(field));
        case Field::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, Integer<uint32_t>(field));
        case Field::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, Integer<uint64_t>(field));
        case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, Number(field));
        case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, static_cast<float>(Number(field)));
        case Field::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, Enumerator(field));
        case Field::CPPTYPE_BOOL:
            Expect(LUA_TBOOLEAN, field);
            return put(&R::SetBool, &R::AddBool, lua_toboolean(L, -1) != 0);
        case Field::CPPTYPE_STRING:
            Expect(LUA_TSTRING, field);
            return put(&R::SetString, &R::AddString, std::string(TextAt(L, -1)));
        case Field::CPPTYPE_MESSAGE:
            Expect(LUA_TTABLE, field);
            // Asking for the submessage creates it, so an empty table still gives one that is
            // present.
            return FillMessage(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                                   : *reflection.MutableMessage(&message, &field),
                               depth + 1);
        }
    }

    void Expect(int type, const Field& field) const
    {
        // Compares the exact type, without Lua's usual conversions: a number is refused for a
        // string field, and "1.5" for a double.
        if (lua_type(L, -1) != type)
            throw Error("{}: expected {}, got {}", field.full_name(), lua_typename(L, type), luaL_typename(L, -1));
    }

    double Number(const Field& field) const
    {
        Expect(LUA_TNUMBER, field);
        return lua_tonumber(L, -1);
    }

    // A number, or a string of decimal digits.
    template <class I>
    I Integer(const Field& field) const
    {
        // Both forms become digits, so one parse checks the range for every integer type, and a
        // string can carry a 64-bit value that a Lua number would round. A number loses its
        // fraction first, 2.9 giving "2"; adding 0.0 turns the negative zero that -0.5 leaves into
        // "0" instead of "-0".
        const std::string text = lua_type(L, -1) == LUA_TSTRING
                                     ? std::string(TextAt(L, -1))
                                     : fmt::format("{:.0f}", std::trunc(Number(field)) + 0.0);
        if (const std::optional<I> integer = ParseNumber<I>(text))
            return *integer;
        throw Error("{}: {} is no {}", field.full_name(), text, field.type_name());
    }

    int Enumerator(const Field& field) const
    {
        // A string is always looked up as a name, even "3", while a number is passed on without
        // asking whether the enum names it.
        if (lua_type(L, -1) != LUA_TSTRING)
            return Integer<int32_t>(field);
        if (const proto::EnumValueDescriptor* value = field.enum_type()->FindValueByName(std::string(TextAt(L, -1))))
            return value->number();
        throw Error("{}: {} has no value {}", field.full_name(), field.enum_type()->name(), TextAt(L, -1));
    }

    lua_State* L;
};

// Pushes a message as a table.
class Decoder {
public:
    explicit Decoder(lua_State* L) : L(L) {}

    void PushMessage(const proto::Message& message)
    {
        luaL_checkstack(L, kStackPerLevel, "the message is nested too deeply");
        lua_newtable(L);
        const proto::Descriptor& type = *message.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            const Field& field = *type.field(i);
            // Decides which keys the table gets. A repeated field always gives a table, even an
            // empty one. A single field gives its value if it is set, has a declared default or
            // does not track presence, such as a plain proto3 int32, which then reads 0; an unset
            // submessage stays nil.
            if (field.is_repeated())
                PushRepeated(message, field);
            else if (!field.has_presence() || message.GetReflection()->HasField(message, &field) ||
                     field.has_default_value())
                PushValue(message, field);
            else
                continue;
            lua_setfield(L, -2, field.name().c_str());
        }
    }

private:
    void PushRepeated(const proto::Message& message, const Field& field)
    {
        lua_newtable(L);
        for (int i = 0, count = message.GetReflection()->FieldSize(message, &field); i < count; ++i) {
            // Reflection shows a map as a list of entry messages. Key and value are pushed in the
            // order that lua_rawset expects, as are the index, counted from 1, and the element of
            // a list.
            if (field.is_map()) {
                const proto::Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, i);
                PushValue(entry, *field.message_type()->map_key());
                PushValue(entry, *field.message_type()->map_value());
            } else {
                lua_pushinteger(L, i + 1);
                PushValue(message, field, i);
            }
            lua_rawset(L, -3);
        }
    }

    void PushValue(const proto::Message& message, const Field& field, int index = 0)
    {
        using R = proto::Reflection;
        const R& reflection = *message.GetReflection();
        const auto get = [&](auto single, auto repeated) {
            return field.is_repeated() ? (reflection.*repeated)(message, &field, index)
                                       : (reflection.*single)(message, &field);
        };
        switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return PushInteger(get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_INT64: return PushInteger(get(&R::GetInt64, &R::GetRepeatedInt64));
        case Field::CPPTYPE_UINT32: return PushInteger(get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_UINT64: return PushInteger(get(&R::GetUInt64, &R::GetRepeatedUInt64));
        case Field::CPPTYPE_DOUBLE: return lua_pushnumber(L, get(&R::GetDouble, &R::GetRepeatedDouble));
        case Field::CPPTYPE_FLOAT: return lua_pushnumber(L, get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_BOOL: return lua_pushboolean(L, get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return PushText(L, get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_ENUM: return PushEnumerator(field, get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, index)
                                                   : reflection.GetMessage(message, &field));
        }
    }

    // What a Lua number cannot hold exactly comes as its digits.
    template <class I>
    void PushInteger(I integer)
    {
        // The std::cmp functions compare by value, where a plain < would turn the negative bound
        // into a huge unsigned number for uint64. Both bounds still go out as numbers, while 2^53
        // + 1 becomes "9007199254740993", which the Encoder takes back.
        if (std::cmp_greater(integer, kLargestExactInteger) || std::cmp_less(integer, -kLargestExactInteger))
            PushText(L, std::to_string(integer));
        else
            lua_pushnumber(L, static_cast<double>(integer));
    }

    void PushEnumerator(const Field& field, int number)
    {
        const proto::EnumValueDescriptor* value = field.enum_type()->FindValueByNumber(number);
        // A number that the enum does not name is pushed as it is, and the Encoder accepts it in
        // that form.
        value ? PushText(L, value->name()) : PushInteger(number);
    }

    lua_State* L;
};

// Bad data is answered with nil and a reason, which a script can test, while what is thrown
// becomes a Lua error in WithSchema.
int Fail(lua_State* L, std::string_view why)
{
    lua_pushnil(L);
    PushText(L, why);
    return 2;
}

int Load(lua_State* L, Schema& schema)
{
    try {
        schema.Load(TextAt(L, 1));
    } catch (const Error& fault) {
        return Fail(L, fault.what());
    }
    lua_pushboolean(L, true);
    return 1;
}

int Encode(lua_State* L, Schema& schema)
{
    const std::unique_ptr<proto::Message> message = schema.New(TextAt(L, 1));
    luaL_checktype(L, 2, LUA_TTABLE);
    // Drops further arguments, because the Encoder reads from the top of the stack.
    lua_settop(L, 2);
    Encoder(L).FillMessage(*message);
    if (!message->IsInitialized())
        throw Error("required fields are missing: {}", message->InitializationErrorString());

    std::string bytes;
    {
        // The block ends before the bytes are used, because the coded stream hands over what it
        // has buffered only when it is destroyed.
        proto::io::StringOutputStream sink(&bytes);
        proto::io::CodedOutputStream stream(&sink);
        // Puts map entries in a fixed order, so the result does not hang on the order in which
        // they were added.
        stream.SetSerializationDeterministic(true);
        message->SerializePartialToCodedStream(&stream);
    }
    PushText(L, bytes);
    return 1;
}

int Decode(lua_State* L, Schema& schema)
{
    const std::unique_ptr<proto::Message> message = schema.New(TextAt(L, 1));
    const std::string_view bytes = TextAt(L, 2);
    // This also fails when required fields are missing. An unknown type name, in contrast, throws
    // in New above.
    if (!message->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return Fail(L, "the bytes are no " + message->GetTypeName());
    Decoder(L).PushMessage(*message);
    return 1;
}

using SchemaBox = std::optional<Schema>;

template <int (*Operation)(lua_State*, Schema&)>
int WithSchema(lua_State* L)
{
    try {
        const proto::LogSilencer silencer; // the library would write to standard error, past the engine log
        // value() throws once FinaliseSchema has emptied the box, so a call made after that, say
        // by another finaliser, ends as a Lua error.
        return Operation(L, static_cast<SchemaBox*>(lua_touserdata(L, lua_upvalueindex(1)))->value());
    } catch (const std::exception& fault) {
        lua_pushstring(L, fault.what());
    }
    // Raised only here, after the exception and the locals of the try block are gone, since
    // luaL_error does not return. The text survives because it was pushed onto the Lua stack.
    return luaL_error(L, "pb: %s", lua_tostring(L, -1));
}

int FinaliseSchema(lua_State* L)
{
    // Destroys the schema but leaves a valid, empty optional in memory that Lua will free.
    static_cast<SchemaBox*>(lua_touserdata(L, 1))->reset();
    return 0;
}

void PushSchema(lua_State* L)
{
    // Built in place inside the userdata, as the descriptor pool in a Schema can be neither copied
    // nor moved.
    new (lua_newuserdata(L, sizeof(SchemaBox))) SchemaBox(std::in_place);
    lua_newtable(L);
    lua_pushcfunction(L, FinaliseSchema);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
}

} // namespace

int OpenProtobuf(lua_State* L)
{
    constexpr luaL_Reg kFunctions[] = {
        {"load", WithSchema<Load>}, {"encode", WithSchema<Encode>}, {"decode", WithSchema<Decode>}, {}};
    lua_newtable(L);
    PushSchema(L);
    // Takes the schema off the stack and gives it to each function as its upvalue, so what load
    // adds is seen by encode and decode. The schema lives as long as one of them does, and each
    // opening of the module makes its own.
    luaL_setfuncs(L, kFunctions, 1);
    return 1;
}

} // namespace vandrel::lua
