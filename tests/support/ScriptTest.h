// The fixture for what scripts use: the engine with a running script host.
#pragma once

#include "core/scripting/LuaClient.h"
#include "support/EngineTest.h"

#include <source_location>

namespace vandrel::test {

// Beside `assert`, the scripts of a test have:
//     equal(actual, expected)              tables are compared deeply
//     near(actual, expected [, tolerance])
//     fails("a piece of the message", fn, ...)
class ScriptTest : public EngineTest {
protected:
    ScriptTest();

    // A script error fails the case. Line numbers are those of the test's file.
    void Lua(std::string_view source, std::source_location where = std::source_location::current());

    template <class T>
    T Eval(const std::string& expression, std::source_location where = std::source_location::current())
    {
        Lua("_result = " + expression, where);
        return Vm().Globals().Get<T>("_result");
    }

    void SetGlobal(const std::string& name, const Value& value) { Vm().Globals().Set(name, value); }
    ScriptVm& Vm() { return *LuaClient::GetMainState(); }

    // Closes the VM and starts a new one.
    void RestartScripts();

private:
    Ref<SceneObject> host;
};

} // namespace vandrel::test
