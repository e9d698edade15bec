/*
 * Creates a script table for a class name through a factory function that the scripts supply, then
 * drives its start and destroy functions. Setup is tried at creation and again whenever the table
 * is asked for, until it succeeds. The manager holds each table as well, so that it can still end
 * those whose behaviour got no destroy call.
 */
#include "presentation/ui/views/LuaBehaviour.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

// Nothing happens when the table's VM has closed or the table has no such function. A failure is logged.
template <class... Args>
void CallMethod(ScriptTable table, const std::string& name, const Args&... args)
{
    // The table is a copy of the reference, so it stays usable even if the called script destroys
    // the behaviour and empties its field.
    if (table)
        Guarded([&] { table.Get<ScriptFunction>(name)(table, args...); });
}

} // namespace

namespace Behaviours {

void LuaBehaviour::Describe(TypeBuilder<LuaBehaviour>& type)
{
    type.ForBoth().Field("className", &LuaBehaviour::className);
    type.ForScripts()
        .Field("NewLuaBehaviourFunc", &NewLuaBehaviourFunc)
        .Property("ScriptTable", &LuaBehaviour::GetScriptTable);
}

ScriptTable LuaBehaviour::GetScriptTable()
{
    SetUp();
    return scriptTable;
}

void LuaBehaviour::OnDestroy()
{
    // Forgotten first, so that the manager cannot call the table's destroy function a second time.
    LuaBehaviourManager::RemoveBehaviour(*this);
    CallMethod(scriptTable, "Destroy");
    scriptTable = {};
}

void LuaBehaviour::SetUp()
{
    if (_isInit || className.empty() || !NewLuaBehaviourFunc)
        return;
    scriptTable = NewLuaBehaviourFunc.Call<ScriptTable>(className);
    // The factory runs script code, which may have destroyed this object.
    if (!scriptTable || !IsAlive())
        return;
    // Set before the start function runs, so that a script asking for the table from there gets
    // this one instead of making another.
    _isInit = true;
    LuaBehaviourManager::AddBehaviour(*this);
    CallMethod(scriptTable, "Start", GetSceneObject());
}

} // namespace Behaviours

void LuaBehaviourManager::Describe(TypeBuilder<LuaBehaviourManager>& type)
{
    type.ForScripts()
        .Field("AutoCheckTime", &AutoCheckTime)
        .Function("AddBehaviour", &AddBehaviour)
        .Function("RemoveBehaviour", &RemoveBehaviour);
}

void LuaBehaviourManager::OnSwept(ScriptTable& table)
{
    CallMethod(table, "Destroy");
}

} // namespace vandrel
