// Runs a VM's frame handlers and routines for as long as this component lives.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptVm.h"

namespace vandrel {

class ScriptDriver : public Component {
public:
    void Drive(const ScriptVm& vm)
    {
        update = vm.onUpdate;
        lateUpdate = vm.onLateUpdate;
        fixedUpdate = vm.onFixedUpdate;
    }

private:
    void OnUpdate() override { update(); }
    void OnLateUpdate() override { lateUpdate(); }
    void OnFixedUpdate() override { fixedUpdate(); }

    ScriptFunction update, lateUpdate, fixedUpdate;
};

} // namespace vandrel
