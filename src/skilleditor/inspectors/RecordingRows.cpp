/*
 * Draws rows for fields found by name and turns each change into an undo entry. Watch does the
 * core work: it reads the field, runs a draw callback and reads the field again. Field and Popup
 * pass it callbacks that edit a copy and write it back. Record hands the step to the shared
 * recorder and raises the caller's repaint flag.
 */
#include "skilleditor/inspectors/RecordingRows.h"

#include "skilleditor/records/Fields.h"

namespace vandrel {

void RecordingRows::Tip(const std::string& text)
{
    constexpr float kSpaceBelow = 20;
    UIEditorUtil::Host().Label(text, {});
    UIEditorUtil::Host().Space(kSpaceBelow);
}

bool RecordingRows::Field(const std::string& label, const char* field)
{
    return Watch(field, [&] {
        const Value value = GetField(controller, field);
        // Every kind other than Float and String falls to the integer widget, so such a field must
        // hold an int.
        if (value.GetKind() == Kind::Float)
            UIEditorUtil::DrawSingleLineWithFloatLabel(label, value.Unchecked<float>());
        else if (value.GetKind() == Kind::String)
            UIEditorUtil::DrawSingleLineWithStringLabel(label, value.Unchecked<std::string>());
        else
            UIEditorUtil::DrawSingleLineWithIntLabel(label, value.Unchecked<int>());
        SetField(controller, field, value);
    });
}

bool RecordingRows::Popup(const std::string& label, const char* field, std::span<const std::string> options)
{
    return Watch(field, [&] {
        int index = GetField(controller, field).To<int>();
        UIEditorUtil::DrawSingleLineWithPopup(label, options, index);
        SetField(controller, field, index);
    });
}

bool RecordingRows::Watch(const char* field, const std::function<void()>& draw)
{
    const Value prior = GetField(controller, field);
    draw();
    if (IsSameValue(prior, GetField(controller, field)))
        return false;
    Record({EntryFor(field, prior)});
    return true;
}

void RecordingRows::Record(UndoStep step)
{
    SkillEditorUndoRedoMgr::UndoRedoRecorder().RecordCurrentOperation(std::move(step));
    repaint = true;
}

} // namespace vandrel
