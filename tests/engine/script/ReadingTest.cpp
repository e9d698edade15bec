// The direct way and the general way read a value by one rule for each kind. Every kind of parameter that has a raw
// form meets every kind of Lua value here, through both ways.
#include "engine/scene/SceneObject.h"
#include "engine/script/Classes.h"
#include "engine/script/Values.h"
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

enum class Tone { Low = 1, High = 2 };

constexpr std::string_view kValues = R"lua(
    local dead = SceneObject.New(); Object.DestroyNow(dead)
    local wrongField = Vector3.New(1, 2, 3)
    lacking = Vector3.New(1, 2, 3)
    wrongField.x, lacking.y = true, nil
    return nil, true, false, 0, 1, -1, 2.75, 300, -300, 2 ^ 40, 2 ^ 64, 0 / 0, 1 / 0, 1e300, "7", "0", "2.5", "abc", "",
           {}, {x = 1}, Vector3.New(1, 2, 3), wrongField, lacking, Vector2.New(1, 2), Color32.New(1, 2, 3, 4),
           SceneObject.New("one"), dead, SceneObject, io.stdout, print
)lua";

// A raw argument as the Value that the general way would give.
Value ValueOfRaw(const Type& type, const lua::Step& step, const RawArgument& raw)
{
    switch (step.form) {
    case lua::Step::Form::Object: return Value(type, RefBase(raw.object));
    case lua::Step::Form::Boolean: return raw.boolean;
    case lua::Step::Form::Text: return std::string(raw.text.data, raw.text.size);
    case lua::Step::Form::Class: return static_cast<const Type*>(raw.place);
    case lua::Step::Form::Any: return *static_cast<const Value*>(raw.place);
    case lua::Step::Form::Value: return Value::CopyOf(type, raw.place);
    default: {
        Value value = Value::DefaultOf(type);
        EXPECT_TRUE(type.WriteNumber(value.Address(), raw.number)) << type.name << ": " << raw.number;
        return value;
    }
    }
}

// What only the general way takes: nil, which may stand for a default, and a plain table for a value type.
bool OnlyTheGeneralWayTakes(lua_State* L, int index, const Type& type)
{
    return lua_isnil(L, index) || (type.kind == Kind::Struct && lua_istable(L, index) && !lua_getmetatable(L, index));
}

using Reading = ScriptTest;

TEST_F(Reading, BothWaysTakeTheSameValuesAndReadTheSame)
{
    const std::vector<const Type*> kinds = {
        &TypeOf<bool>(),        &TypeOf<int>(),         &TypeOf<uint8_t>(),
        &TypeOf<int64_t>(),     &TypeOf<Tone>(),        &TypeOf<float>(),
        &TypeOf<double>(),      &TypeOf<std::string>(), &TypeOf<SceneObject>(),
        &TypeOf<const Type*>(), &TypeOf<Value>(),       &TypeOf<Vector3>(),
        &TypeOf<Color32>(),     &TypeOf<Vector2>(),     &TypeOf<std::vector<int>>(),
    };
    auto machine = std::make_shared<lua::Machine>(lua::ClassUpcalls());
    int compared = 0;
    const auto failure = machine->Protect([&](lua_State* L) {
        luaL_openlibs(L);
        lua::BindRegisteredTypes(*machine, L);
        ASSERT_EQ(luaL_loadstring(L, kValues.data()), 0);
        lua_call(L, 0, LUA_MULTRET);
        const int values = lua_gettop(L);
        lua_getglobal(L, "lacking");
        const int lacking = lua_gettop(L);
        for (const Type* type : kinds) {
            const lua::Step step = lua::StepOf(*machine, L, *type);
            if (step.form == lua::Step::Form::None) {
                EXPECT_EQ(type, &TypeOf<std::vector<int>>()); // the one kind here that has no raw form
                continue;
            }
            for (int value = 1; value <= values; ++value) {
                lua_pushvalue(L, value); // reading a number as a text makes it a text on the stack
                const int index = lua_gettop(L);
                const std::string what = fmt::format("{} from {}", type->name, lua::Describe(*machine, L, index));
                RawArgument raw{};
                lua::RawRoom rooms;
                const bool isRaw = lua::ReadRaw(*machine, L, index, step, raw, rooms.structs[0], rooms);
                Value general;
                std::string refusal;
                try {
                    lua::ReadValue(*machine, L, index, *type, general);
                } catch (const Error& fault) {
                    refusal = fault.what();
                }
                const bool takesVector3 = type == &TypeOf<Vector3>() || type == &TypeOf<Value>();
                if (lua_rawequal(L, index, lacking) && takesVector3) { // refused like a field that is wrong
                    EXPECT_FALSE(isRaw) << what;
                    EXPECT_EQ(refusal, "Vector3.y: expected number, got nil") << what;
                } else if (!isRaw) {
                    EXPECT_TRUE(!refusal.empty() || OnlyTheGeneralWayTakes(L, index, *type))
                        << what << ": only the general way takes it, as " << general.ToString();
                } else if (!refusal.empty()) {
                    ADD_FAILURE() << what << ": only the direct way takes it; the general way says " << refusal;
                } else {
                    EXPECT_EQ(ValueOfRaw(*type, step, raw).ToString(), general.ToString()) << what;
                    ++compared;
                }
                lua_settop(L, lacking);
            }
        }
    });
    EXPECT_FALSE(failure) << failure->message;
    EXPECT_GT(compared, 60);
}

} // namespace
} // namespace vandrel::test
