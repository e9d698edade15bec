// The undo and redo stacks, and the one pair of them that the editor shares.
#pragma once

#include "skilleditor/undo/FallbackVo.h"

#include <deque>

namespace vandrel {

class UndoRedoRecorder {
public:
    explicit UndoRedoRecorder(int maxSize = 10) : maxSize(maxSize) {}

    // A new step empties the redo stack. An empty step is no step.
    void RecordCurrentOperation(UndoStep step);
    void RecordCurrentOperation(Ref<RefCounted> controller, Operation operation, Value value, std::string propertyName,
                                int index);

    void Uodo() { Replay(undoStack, redoStack, &FallbackVo::TriggerUndo); }
    void Redo() { Replay(redoStack, undoStack, &FallbackVo::TriggerRedo); }
    void Clear() { *this = UndoRedoRecorder(maxSize); }

    // Each stack is trimmed at its next push.
    void SetStackMaxSize(int size) { maxSize = size; }

private:
    using Stack = std::deque<UndoStep>;

    void Replay(Stack& from, Stack& to, Value (FallbackVo::*trigger)() const);
    void Push(Stack& stack, UndoStep step) const;

    int maxSize;
    Stack undoStack, redoStack;
};

class SkillEditorUndoRedoMgr {
public:
    static vandrel::UndoRedoRecorder& UndoRedoRecorder();
    static void Init(int size) { UndoRedoRecorder() = vandrel::UndoRedoRecorder(size); }
};

} // namespace vandrel
