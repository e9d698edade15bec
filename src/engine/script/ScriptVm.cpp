/*
 * Sets up a Lua state for scripts and runs code in it. The constructor opens the standard
 * libraries and then puts its own print and module search in their place; Open adds native
 * libraries, and Bind adds the described classes and the scheduler, whose ticks it stores for
 * ScriptDriver to copy. Stack work goes through the machine's protected calls: set-up and lookups
 * turn a failure into a thrown Error, while Run, RunFile and CollectGarbage log it.
 */
#include "engine/script/ScriptVm.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/script/Classes.h"
#include "engine/script/Scheduler.h"
#include "engine/script/Values.h"
#include "engine/scriptlibs/Libraries.h"

namespace vandrel {
namespace {

using Searcher = std::function<Value(const std::string& name)>;

void LoadChunk(lua_State* L, std::string_view source, const std::string& chunkName)
{
    // The "@" marks the chunk name as a file name, so messages begin like "ui/shop.lua:12:" and do
    // not quote the source. On failure the message is left on top of the stack.
    if (luaL_loadbuffer(L, source.data(), source.size(), ("@" + chunkName).c_str()) != 0)
        throw Error(std::string(lua::TextAt(L, -1)));
}

int Print(lua_State* L)
{
    std::vector<std::string> pieces;
    for (int i = 1, count = lua_gettop(L); i <= count; ++i) {
        lua_pushvalue(L, lua_upvalueindex(1)); // tostring
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        // The text is copied before the pop, after which Lua may collect the string.
        pieces.emplace_back(lua::TextAt(L, -1));
        lua_pop(L, 1);
    }
    Log::Info("{}", Join(pieces, "\t"));
    return 0;
}

void ReplacePrint(lua_State* L)
{
    // The function becomes an upvalue of print, so a script that later replaces the global
    // tostring does not change what print does.
    lua_getglobal(L, "tostring");
    lua_pushcclosure(L, Print, 1);
    lua_setglobal(L, "print");
}

// Leaves `require` with the preloaded modules and our loader: it never looks into the working directory.
void ReplaceSearchers(lua::Machine& machine, lua_State* L, std::shared_ptr<const ScriptLoader> loader)
{
    // Entry 1 of package.loaders is the one that looks in package.preload. A searcher that answers
    // with a string has found nothing, and `require` adds that string to its error message; a
    // function is the loaded module chunk. The assert raises a syntax error at once, so it is not
    // mistaken for a missing module.
    constexpr std::string_view kInstall = R"lua(
        local find, assert, loadstring, type = ..., assert, loadstring, type
        package.loaders = {package.loaders[1], function(name)
            local file = find(name)
            if type(file) == "string" then return "\n\t" .. file end
            return assert(loadstring(file[2], "@" .. file[1]))
        end}
    )lua";
    // The kind of value tells the outcome: a list of path and source when found, read as file[1]
    // and file[2] above, or a plain string with the places searched. The captured pointer keeps
    // the loader alive as long as this function.
    const Searcher find = [loader](const std::string& name) -> Value {
        if (const auto file = loader->Find(name))
            return std::vector{file->path, file->source};
        return loader->DescribeSearch(name);
    };
    LoadChunk(L, kInstall, "require");
    lua::Push(machine, L, find);
    lua_call(L, 1, 0);
}

// Some libraries set a global of their name and some do not; here all do.
void OpenModule(lua_State* L, const char* name, lua_CFunction open)
{
    // This registry table is package.loaded, where `require` looks first, so an opened module
    // never reaches the searchers.
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 1);
    // "cjson.safe" gets no global of its own and is reached through `require`.
    if (!Contains(name, ".")) {
        lua_pushvalue(L, -1);
        lua_setglobal(L, name);
    }
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

void Require(const std::optional<LogEntry>& failure)
{
    if (failure)
        throw Error(failure->message);
}

} // namespace

ScriptVm::ScriptVm(std::shared_ptr<const ScriptLoader> files)
    : machine(std::make_shared<lua::Machine>(lua::ClassUpcalls())), loader(std::move(files))
{
    // The libraries must come first: ReplacePrint takes the global tostring, and ReplaceSearchers
    // changes the package table.
    Require(machine->Protect([&](lua_State* L) {
        luaL_openlibs(L);
        ReplacePrint(L);
        ReplaceSearchers(*machine, L, loader);
    }));
    // Scripts run interpreted in a 64-bit process, as they do on the phones that the game is made for, so that what is
    // measured here is what players get: compiled traces would hide the cost of each call into native code.
    if constexpr (sizeof(void*) == 8)
        Run("jit.off()", "start");
}

ScriptVm::~ScriptVm()
{
    // Closed explicitly, because `machine` is shared and another owner could keep it past this
    // destructor.
    machine->Close();
}

void ScriptVm::Open(Library library)
{
    Require(machine->Protect([&](lua_State* L) {
        switch (library) {
        case Library::Protobuf: return OpenModule(L, "pb", lua::OpenProtobuf);
        case Library::Struct: return OpenModule(L, "struct", lua::OpenStruct);
        case Library::Lpeg: return OpenModule(L, "lpeg", luaopen_lpeg);
        case Library::Cjson:
            OpenModule(L, "cjson", luaopen_cjson);
            return OpenModule(L, "cjson.safe", luaopen_cjson_safe);
        }
    }));
}

// Must come before ScriptDriver::Drive, which copies the three ticks: copies taken earlier are
// empty, and calling them does nothing.
void ScriptVm::Bind()
{
    const std::function<void(std::string, std::string)> report = [](std::string message, std::string traceback) {
        Log::Write({LogKind::Exception, std::move(message), std::move(traceback)});
    };
    const std::function<double()> now = &Time::Now;
    const std::function<float()> deltaTime = &Time::Delta;
    const std::function<int()> frameCount = &Time::FrameCount;
    Require(machine->Protect([&](lua_State* L) {
        lua::BindRegisteredTypes(*machine, L);
        // Clears what binding may have left, so that the three results below land at indexes 1, 2
        // and 3.
        lua_settop(L, 0);
        lua::LoadBindingChunk(L, lua::kScheduler, "Frame and Routine");
        // The order of these four pushes must match the first line of the scheduler, which unpacks
        // them as report, now, deltaTime, frameCount.
        lua::Push(*machine, L, report);
        lua::Push(*machine, L, now);
        lua::Push(*machine, L, deltaTime);
        lua::Push(*machine, L, frameCount);
        lua_call(L, 4, 3);
        // The order here follows the scheduler's return: update, late update, fixed update.
        for (int index = 1; ScriptFunction * tick : {&onUpdate, &onLateUpdate, &onFixedUpdate})
            *tick = ScriptFunction(std::make_shared<lua::Anchor>(*machine, L, index++));
    }));
}

bool ScriptVm::RunFile(const std::string& name)
{
    return machine->ProtectAndLog([&](lua_State* L) {
        // Searching inside the protected call makes a missing file a logged failure like a script
        // error. The file is not entered in package.loaded, so running it twice executes it twice.
        const std::optional<ScriptLoader::File> file = loader->Find(name);
        if (!file)
            throw Error(loader->DescribeSearch(name));
        LoadChunk(L, file->source, file->path);
        lua_call(L, 0, 0);
    });
}

bool ScriptVm::Run(std::string_view source, const std::string& chunkName)
{
    return machine->ProtectAndLog([&](lua_State* L) {
        LoadChunk(L, source, chunkName);
        lua_call(L, 0, 0);
    });
}

ScriptFunction ScriptVm::FindFunction(const std::string& global)
{
    ScriptFunction function;
    Require(machine->Protect([&](lua_State* L) {
        lua::PushText(L, global);
        lua_rawget(L, LUA_GLOBALSINDEX);
        // True for native functions as well as Lua ones, but not for a table with a __call.
        if (lua_isfunction(L, -1))
            function = ScriptFunction(std::make_shared<lua::Anchor>(*machine, L, lua_gettop(L)));
    }));
    return function;
}

ScriptTable ScriptVm::Globals()
{
    ScriptTable globals;
    Require(machine->Protect(
        [&](lua_State* L) { globals = ScriptTable(std::make_shared<lua::Anchor>(*machine, L, LUA_GLOBALSINDEX)); }));
    return globals;
}

void ScriptVm::CollectGarbage()
{
    machine->ProtectAndLog([](lua_State* L) { lua_gc(L, LUA_GCCOLLECT, 0); });
}

std::string ScriptVm::Traceback()
{
    return lua::Machine::Traceback();
}

size_t ScriptVm::MemoryBytes()
{
    size_t bytes = 0;
    // Lua gives whole kilobytes and the remaining bytes apart: 3 and 100 make 3172. The size_t
    // factor widens the product before it could overflow an int.
    Require(machine->Protect(
        [&](lua_State* L) { bytes = lua_gc(L, LUA_GCCOUNT, 0) * size_t(1024) + lua_gc(L, LUA_GCCOUNTB, 0); }));
    return bytes;
}

} // namespace vandrel
