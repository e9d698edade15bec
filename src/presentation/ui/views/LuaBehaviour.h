// Gives its object a script object of a named class, and calls that one's `Start(self, object)` and `Destroy(self)`.
#pragma once

#include "engine/script/ScriptReference.h"
#include "presentation/common/SweepingManager.h"

namespace vandrel {

class LuaBehaviourManager;

namespace Behaviours {

class LuaBehaviour : public Component {
public:
    // Set by the scripts: makes a table from a class name.
    static inline ScriptFunction NewLuaBehaviourFunc;

    static void Describe(TypeBuilder<LuaBehaviour>& type);

    // Makes it first, if that has not been possible so far.
    ScriptTable GetScriptTable();

    std::string className;

private:
    friend LuaBehaviourManager;

    void OnCreate() override { SetUp(); }
    void OnDestroy() override;

    void SetUp();

    bool _isInit = false;
    ScriptTable scriptTable;
};

} // namespace Behaviours

// Calls `Destroy` on the script objects of behaviours that were destroyed without ever having been active.
class LuaBehaviourManager : public SweepingManager<LuaBehaviourManager, ScriptTable> {
public:
    static void Describe(TypeBuilder<LuaBehaviourManager>& type);

    static void AddBehaviour(Behaviours::LuaBehaviour& behaviour) { Record(behaviour, behaviour.scriptTable); }
    static void RemoveBehaviour(const Behaviours::LuaBehaviour& behaviour) { Forget(behaviour); }

private:
    void OnSwept(ScriptTable& table) override;
};

} // namespace vandrel
