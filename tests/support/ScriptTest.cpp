/*
 * Runs Lua snippets from C++ tests in a script host that loads a few assertion functions in place
 * of a main script. Lua runs a snippet and turns a script error into a test failure at the
 * caller's place in the C++ file. RestartScripts replaces the host, and the constructor uses it to
 * make the first one.
 */
#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

// Tables are walked both ways: the first loop finds values that differ, the second finds keys that
// only b has, as with {1} against {1, 2}. The negated comparison in near makes NaN fail. Error
// level 2 reports the line of the calling script, not of the helper.
constexpr std::string_view kAssertions = R"lua(
    local function same(a, b)
        if type(a) ~= "table" or type(b) ~= "table" then return a == b end
        for key, value in pairs(a) do if not same(value, b[key]) then return false end end
        for key in pairs(b) do if a[key] == nil then return false end end
        return true
    end

    local function show(value)
        if type(value) ~= "table" then return type(value) == "string" and ("%q"):format(value) or tostring(value) end
        local entries = {}
        for key, entry in pairs(value) do entries[#entries + 1] = tostring(key) .. "=" .. show(entry) end
        return "{" .. table.concat(entries, ", ") .. "}"
    end

    function equal(actual, expected)
        if not same(actual, expected) then error(("expected %s, got %s"):format(show(expected), show(actual)), 2) end
    end

    function near(actual, expected, tolerance)
        if not (math.abs(actual - expected) <= (tolerance or 1e-3)) then
            error(("expected about %s, got %s"):format(expected, actual), 2)
        end
    end

    function fails(piece, action, ...)
        local ok, message = pcall(action, ...)
        if ok then error("expected a failure with: " .. piece, 2) end
        if not tostring(message):find(piece, 1, true) then error(("expected %q in: %s"):format(piece, message), 2) end
    end
)lua";

// A host whose entry point is the test.
class TestHost : public LuaClient {
    void OpenLibs() override
    {
        LuaClient::OpenLibs();
        luaState->Open(ScriptVm::Library::Cjson);
    }

    void StartMain() override { luaState->Run(kAssertions, "assertions"); }
    void CallMain() override {}
};

} // namespace

ScriptTest::ScriptTest()
{
    RestartScripts();
}

void ScriptTest::Lua(std::string_view source, std::source_location where)
{
    const std::string placed = std::string(where.line() - 1, '\n').append(source);
    if (!Vm().Run(placed, fs::path(where.file_name()).filename()))
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << testing::PrintToString(TakeErrors());
}

void ScriptTest::RestartScripts()
{
    // The old host goes first, so the two do not exist together.
    DestroyNow(host);
    host = SceneObject::New("LuaRoot");
    host->KeepAcrossScenes();
    host->AddComponent<TestHost>();
}

} // namespace vandrel::test
