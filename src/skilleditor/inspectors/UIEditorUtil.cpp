/*
 * Builds inspector rows by pairing a label with a widget of the current host. The typed rows share
 * DrawFieldAndCompare, which lets the host edit the caller's value in place and then compares it
 * with a copy. List rows reuse it through DrawLength, which turns the typed number into a length
 * within limits.
 */
#include "skilleditor/inspectors/UIEditorUtil.h"

namespace vandrel {

namespace {

constexpr float kLabelHeight = 24;

// The size applies to the label alone, and a height of 0 becomes kLabelHeight. Without line space
// the label and widget join whatever row the caller has opened.
void DrawLabelled(const std::string& label, GuiSize size, bool needLineSpace, const std::function<void()>& widget)
{
    const auto content = [&] {
        UIEditorUtil::Host().Label(label, {size.width, size.height > 0 ? size.height : kLabelHeight});
        widget();
    };
    needLineSpace ? UIEditorUtil::Host().Row(content) : content();
}

template <class T>
bool DrawFieldAndCompare(const std::string& label, T& value, GuiSize size, bool needLineSpace)
{
    const T before = value;
    DrawLabelled(label, size, needLineSpace, [&] { UIEditorUtil::Host().Field(value); });
    return value == before;
}

} // namespace

bool UIEditorUtil::DrawSingleLineWithFloatLabel(const std::string& label, float& value, GuiSize size,
                                                bool needLineSpace)
{
    return DrawFieldAndCompare(label, value, size, needLineSpace);
}

bool UIEditorUtil::DrawSingleLineWithIntLabel(const std::string& label, int& value, GuiSize size, bool needLineSpace)
{
    // Within a shared row the result says nothing about an edit, so a caller that needs to know
    // must compare the value itself.
    return DrawFieldAndCompare(label, value, size, needLineSpace) || !needLineSpace;
}

bool UIEditorUtil::DrawSingleLineWithStringLabel(const std::string& label, std::string& value, GuiSize size,
                                                 bool needLineSpace)
{
    return DrawFieldAndCompare(label, value, size, needLineSpace);
}

void UIEditorUtil::DrawSingleLineWithNoFormatIntLabel(const std::string& label, int& value, GuiSize size,
                                                      bool needLineSpace)
{
    DrawFieldAndCompare(label, value, size, needLineSpace);
}

void UIEditorUtil::DrawSingleLineWithPopup(const std::string& label, std::span<const std::string> options, int& index,
                                           bool needLineSpace, GuiSize size)
{
    DrawLabelled(label, size, needLineSpace, [&] { Host().Popup(index, options); });
}

void UIEditorUtil::DrawSingleLineWithUnknownLengthIntArray(const std::string& label, std::vector<int>& array,
                                                           int lengthLimit, GuiSize size)
{
    // Shortening drops the tail at once, and lengthening adds zeros. With a limit of 100, typing
    // 150 gives 100 elements and typing -3 gives none.
    array.resize(DrawLength(label, array.size(), 0, std::min(lengthLimit, kLongestList), size));
    for (size_t i = 0; i < array.size(); ++i)
        DrawSingleLineWithNoFormatIntLabel(fmt::format("  [{}]", i), array[i], size);
}

void UIEditorUtil::DrawSingleLineWithObjectLabel(const std::string& label, Ref<SceneObject>& object,
                                                 const std::function<void(const Ref<SceneObject>&)>& onSelect,
                                                 GuiSize size)
{
    DrawFieldAndCompare(label, object, size, true);
    // Runs at every draw, not just after a new pick, so the callback must bear being repeated with
    // the same object.
    if (onSelect)
        onSelect(object);
}

// The limits hold for what the user types; merely drawing a list never cuts it.
size_t UIEditorUtil::DrawLength(const std::string& label, size_t length, int least, int most, GuiSize size)
{
    int typed = static_cast<int>(length);
    // `least` is applied last and wins over `most`: limits of 5 and 3 give 5. The 0 keeps a
    // negative number from turning into a huge size_t.
    return DrawFieldAndCompare(label, typed, size, true) ? length : std::max({std::min(typed, most), least, 0});
}

} // namespace vandrel
