// One undo entry: who takes the change back, what kind of change it was, the value to put back, and where it goes.
#pragma once

#include "skilleditor/undo/IFallback.h"

namespace vandrel {

struct FallbackVo {
    // Each gives what the controller replaced; nothing without a controller.
    vandrel::Value TriggerUndo() const { return Trigger(&IFallback::FallBack); }
    vandrel::Value TriggerRedo() const { return Trigger(&IFallback::ReFallBack); }

    Ref<RefCounted> Controller; // an IFallback
    vandrel::Operation Operation = vandrel::Operation::Modify;
    vandrel::Value Value;
    std::string PropertyName;
    int Index = -1; // in its list, for Add and Delete

private:
    vandrel::Value Trigger(decltype(&IFallback::FallBack) operation) const
    {
        auto* controller = dynamic_cast<IFallback*>(Controller.Get());
        return controller ? (controller->*operation)(Value, Operation, PropertyName, Index) : vandrel::Value();
    }
};

// The entries that are undone together.
using UndoStep = std::vector<FallbackVo>;

} // namespace vandrel
