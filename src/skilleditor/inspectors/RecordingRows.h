// Inspector rows that are addressed by field name and leave an undo entry whenever the user changes something.
#pragma once

#include "skilleditor/inspectors/UIEditorUtil.h"
#include "skilleditor/undo/UndoRedoRecorder.h"

namespace vandrel {

class RecordingRows {
public:
    RecordingRows(RefCounted& controller, bool& repaint) : controller(controller), repaint(repaint) {}

    static void Tip(const std::string& text);

    // Each answers whether the field changed. The field's type picks the widget.
    bool Field(const std::string& label, const char* field);
    bool Popup(const std::string& label, const char* field, std::span<const std::string> options);

    // For any other widget: records the field when `draw` has changed it.
    bool Watch(const char* field, const std::function<void()>& draw);

    // For a change that is more than one field.
    void Record(UndoStep step);
    FallbackVo EntryFor(const char* field, Value prior) const
    {
        return {&controller, Operation::Modify, std::move(prior), field};
    }

private:
    RefCounted& controller;
    bool& repaint;
};

} // namespace vandrel
