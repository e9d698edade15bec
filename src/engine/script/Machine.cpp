/*
 * Owns the Lua state and runs native work in it under lua_pcall. Protect sends the work through
 * RunProtected, which turns C++ exceptions into Lua errors, and has AddTraceback extend the error
 * text, which SplitTraceback divides again into message and trace. The depth count bounds nesting
 * and holds back lua_close until the outermost Protect is done, while current and innermost tell
 * nested calls and Traceback which coroutine to use.
 */
#include "engine/script/Machine.h"

namespace vandrel::lua {
namespace {

// Scripts and native code that call each other without end would otherwise overflow the native stack.
constexpr int kDeepestNesting = 100;

thread_local Machine* innermost = nullptr;

struct ProtectedCall {
    const std::function<void(lua_State*)>& work;
};

// The pointer is read before the stack is emptied, so that the work starts at index 1. lua_error
// stands outside the handler, so that the exception object is gone before Lua unwinds this frame.
int RunProtected(lua_State* L)
{
    const auto& call = *static_cast<const ProtectedCall*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    try {
        call.work(L);
        return 0;
    } catch (const std::exception& fault) {
        lua_pushstring(L, fault.what());
    }
    return lua_error(L);
}

int AddTraceback(lua_State* L)
{
    if (!lua_isstring(L, 1) && !(luaL_callmeta(L, 1, "__tostring") && lua_isstring(L, -1)))
        lua_pushfstring(L, "an error of type %s", luaL_typename(L, 1));
    luaL_traceback(L, L, lua_tostring(L, -1), 1);
    return 1;
}

LogEntry SplitTraceback(std::string_view text)
{
    // Searched from the end, since the message may itself quote a traceback; without a match,
    // substr takes the whole text as the message.
    const size_t at = text.rfind("\nstack traceback:");
    return {LogKind::Exception, std::string(text.substr(0, at)),
            at == text.npos ? "" : std::string(text.substr(at + 1))};
}

int ReferenceTo(lua_State* L, lua_CFunction function)
{
    lua_pushcfunction(L, function);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace

Machine::Machine(const Upcalls& upcalls) : upcalls(upcalls), main(luaL_newstate()), current(main)
{
    if (!main)
        throw Error("there is no memory for a script VM");
    idle = lua_newthread(main);
    luaL_ref(main, LUA_REGISTRYINDEX);
    trampoline = ReferenceTo(main, RunProtected);
    tracer = ReferenceTo(main, AddTraceback);
    lua_newtable(main);
    lua_newtable(main);
    lua_pushliteral(main, "v");
    lua_setfield(main, -2, "__mode");
    lua_setmetatable(main, -2);
    objects = luaL_ref(main, LUA_REGISTRYINDEX);
}

Machine::~Machine()
{
    Close();
}

void Machine::Close()
{
    isOpen = false;
    CloseWhenIdle();
}

void Machine::CloseWhenIdle()
{
    // The exchange clears main before lua_close runs any finaliser, so a Close from one of them,
    // or later from the destructor, finds nothing left to close.
    if (!isOpen && depth == 0 && main)
        lua_close(std::exchange(main, nullptr));
}

std::optional<LogEntry> Machine::Protect(const std::function<void(lua_State*)>& work)
{
    lua_State* const L = current;
    if (!isOpen)
        return LogEntry{LogKind::Exception, "the script VM has been closed"};
    if (depth >= kDeepestNesting || !lua_checkstack(L, LUA_MINSTACK))
        return LogEntry{LogKind::Exception, "scripts and native code call each other too deeply"};

    // The work may drop the last other owner; this one keeps the members valid until the return.
    const std::shared_ptr<Machine> keep = shared_from_this();
    const int top = lua_gettop(L);
    ProtectedCall call = {work};
    lua_rawgeti(L, LUA_REGISTRYINDEX, tracer);
    lua_rawgeti(L, LUA_REGISTRYINDEX, trampoline);
    lua_pushlightuserdata(L, &call);

    ++depth;
    ++doors;
    Machine* const outer = std::exchange(innermost, this);
    std::optional<LogEntry> failure;
    // The tracer was pushed first, so it lies at top + 1: with top 3, the tracer is at 4, the
    // trampoline at 5 and its argument at 6.
    if (lua_pcall(L, 1, 0, top + 1) != 0)
        failure = SplitTraceback(TextAt(L, -1));
    lua_settop(L, top);
    innermost = outer;
    --doors;
    --depth;
    // Comes after the last use of L, since it may close the state.
    CloseWhenIdle();
    return failure;
}

bool Machine::ProtectAndLog(const std::function<void(lua_State*)>& work)
{
    const std::optional<LogEntry> failure = Protect(work);
    if (failure)
        Log::Write(*failure);
    return !failure;
}

std::string Machine::Traceback()
{
    if (!innermost || !lua_checkstack(innermost->current, LUA_MINSTACK))
        return "";
    lua_State* const L = innermost->current;
    luaL_traceback(L, L, nullptr, 1);
    const std::string text(TextAt(L, -1));
    lua_pop(L, 1);
    return text;
}

void Machine::Unreference(int reference)
{
    if (isOpen)
        luaL_unref(idle, LUA_REGISTRYINDEX, reference);
}

namespace {

// Where the script stands that called into native code: the nearest caller that is not the binding's own Lua.
void PushScriptPlace(lua_State* L)
{
    lua_Debug place;
    // Level 0 is the running C function itself, so the search starts at its caller.
    for (int level = 1; lua_getstack(L, level, &place); ++level) {
        lua_getinfo(L, "S", &place);
        if (!std::string_view(place.source).starts_with(kBindingChunk))
            return luaL_where(L, level);
    }
    lua_pushliteral(L, "");
}

} // namespace

void LoadBindingChunk(lua_State* L, std::string_view source, std::string_view serves)
{
    const std::string name = fmt::format("{}{}", kBindingChunk, serves);
    if (luaL_loadbuffer(L, source.data(), source.size(), name.c_str()) != 0)
        throw Error(std::string(TextAt(L, -1)));
}

void Machine::PushError(lua_State* L, const std::string& subject, const char* what)
{
    lua_settop(L, 0);
    PushScriptPlace(L);
    PushText(L, fmt::format("{}: {}", subject, what));
    lua_concat(L, 2);
}

void PushNativeText(lua_State* L, std::string_view text)
{
    constexpr size_t kShort = 64;
    if (text.size() > kShort)
        return PushText(L, std::string(text));
    char copy[kShort];
    for (size_t i = 0; i < text.size(); ++i) // most are short names
        copy[i] = text[i];
    PushText(L, {copy, text.size()});
}

Anchor::Anchor(Machine& owner, lua_State* L, int index)
    : machine(owner.shared_from_this()), identity(lua_topointer(L, index))
{
    // luaL_ref pops what it stores, so it is given a copy and the caller's stack stays as it was.
    lua_pushvalue(L, index);
    reference = luaL_ref(L, LUA_REGISTRYINDEX);
}

} // namespace vandrel::lua
