// A LuaJIT state with the standard libraries and, once bound, every class that is described for scripts.
#pragma once

#include "engine/script/ScriptLoader.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

namespace lua {
class Machine;
}

class ScriptVm {
public:
    enum class Library { Protobuf, Struct, Lpeg, Cjson };

    explicit ScriptVm(std::shared_ptr<const ScriptLoader> loader);
    ScriptVm(const ScriptVm&) = delete;

    // Safe from within one of the VM's own calls, which then runs to its end.
    ~ScriptVm();

    // Makes it known to `require`.
    void Open(Library library);

    // The described classes, and Frame and Routine, which a ScriptDriver then drives.
    void Bind();

    // These log what goes wrong, with a traceback, and answer false.
    bool RunFile(const std::string& name);
    bool Run(std::string_view source, const std::string& chunkName);

    // Empty when the global is no function. A metatable of the globals is not asked.
    ScriptFunction FindFunction(const std::string& global);
    ScriptTable Globals();
    void CollectGarbage();
    size_t MemoryBytes();

    // Where the script stands that called the running native code; empty when no script did.
    static std::string Traceback();

private:
    friend class ScriptDriver;

    std::shared_ptr<lua::Machine> machine;
    std::shared_ptr<const ScriptLoader> loader;
    ScriptFunction onUpdate, onLateUpdate, onFixedUpdate;
};

} // namespace vandrel
