/*
 * Keeps undo and redo as two stacks of steps. Replaying a step swaps its values with the current
 * ones and pushes the result on the other stack, so one routine serves both directions.
 */
#include "skilleditor/undo/UndoRedoRecorder.h"

#include "engine/base/Immortal.h"
#include "skilleditor/store/LogicUtil.h"

namespace vandrel {

void UndoRedoRecorder::RecordCurrentOperation(UndoStep step)
{
    if (step.empty())
        return;
    redoStack.clear();
    Push(undoStack, std::move(step));
}

void UndoRedoRecorder::RecordCurrentOperation(Ref<RefCounted> controller, Operation operation, Value value,
                                              std::string propertyName, int index)
{
    RecordCurrentOperation({{std::move(controller), operation, std::move(value), std::move(propertyName), index}});
}

// What the controllers hand back is the way back again.
void UndoRedoRecorder::Replay(Stack& from, Stack& to, Value (FallbackVo::*trigger)() const)
{
    if (from.empty())
        return;
    // Taken off the stack before any controller runs, so the step is gone from there even if
    // nothing can be replayed.
    const UndoStep step = std::move(from.back());
    from.pop_back();

    UndoStep inverse;
    for (FallbackVo entry : step) {
        entry.Value = (entry.*trigger)();
        // An empty value means that the controller changed nothing, so there is nothing to
        // reverse.
        if (entry.Value.HasValue())
            inverse.push_back(std::move(entry));
    }
    if (!inverse.empty())
        Push(to, std::move(inverse));
}

// Trims after each push, so a smaller limit takes effect here.
void UndoRedoRecorder::Push(Stack& stack, UndoStep step) const
{
    stack.push_back(std::move(step));
    LogicUtil::CheckStackSize(stack, maxSize);
}

UndoRedoRecorder& SkillEditorUndoRedoMgr::UndoRedoRecorder()
{
    return Immortal<vandrel::UndoRedoRecorder>();
}

} // namespace vandrel
