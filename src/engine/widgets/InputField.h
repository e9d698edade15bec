// One line of plain text that the player edits while the field is selected.
#pragma once

#include "engine/ui/Text.h"
#include "engine/widgets/Selectable.h"

namespace vandrel {

class InputField : public Selectable, public PointerClickHandler, public DeselectHandler, public UpdateSelectedHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    // Control characters are dropped, and so is what lies beyond the limit.
    std::string GetText() const;
    void SetText(const std::string& text);

    bool IsFocused() const { return isFocused; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSelect(EventData& event) override;
    void OnDeselect(EventData&) override { EndEdit(); }
    void OnUpdateSelected(EventData& event) override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder; // shown while the text is empty
    int characterLimit = 0;   // 0 for none

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit; // on Return or Escape, or when the selection moves on

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override { ShowText(); }

private:
    void BeginEdit();
    void EndEdit();
    void Replace(size_t first, size_t count, std::string_view text);
    void MoveCaret(size_t place);
    void HandleKeys();

    void ShowText();
    std::string ScrollToCaret();
    void ShowCaret();

    std::u32string characters;
    size_t caret = 0;
    size_t firstShown = 0;
    bool isFocused = false;
    double caretMovedAt = 0;
    Ref<Image> caretImage;
};

} // namespace vandrel
