/*
 * Edits a line of text held as whole code points, so that the caret is a plain index into it.
 * Typing, pasting and deleting all pass through Replace, which changes the characters, moves the
 * caret, refreshes the label and then tells the listeners. The label holds only the piece that
 * fits, starting at firstShown, so places in the label and places in the text differ by that
 * amount. Focus gates the work of each frame: BeginEdit opens it and EndEdit closes it.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/events/ScreenSpace.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

bool IsControl(char32_t character)
{
    // Covers line breaks and tabs too, which keeps pasted text on one line: "a\nb" becomes "ab".
    return character < U' ' || character == U'\x7F';
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type)
{
    type.ForBoth()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::GetText, &InputField::SetText);
    type.ForScripts()
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Property("isFocused", &InputField::IsFocused);
}

std::string InputField::GetText() const
{
    return EncodeUtf8(characters);
}

void InputField::SetText(const std::string& text)
{
    // Setting the same text again neither moves the caret nor raises an event.
    if (text != GetText())
        Replace(0, characters.size(), text);
}

void InputField::OnPointerDown(PointerEventData& event)
{
    Selectable::OnPointerDown(event);
    BeginEdit();
    if (!isFocused || !textComponent)
        return;
    // The generator counts in pixels and from the start of the shown piece. With firstShown at 5,
    // a hit on its character 3 puts the caret at 8.
    if (const auto point = ScreenSpace::ToLocal(*textComponent->GetTransform(), event.position, event.PressCamera()))
        MoveCaret(firstShown + textComponent->Generator().CharacterAt(*point * textComponent->PixelsPerUnit()));
}

// A click that was passed on by another component comes without a press.
void InputField::OnPointerClick(PointerEventData& event)
{
    if (isFocused)
        return;
    OnPointerDown(event);
    OnPointerUp(event);
}

void InputField::OnSelect(EventData&)
{
    BeginEdit();
}

void InputField::OnUpdateSelected(EventData&)
{
    if (!isFocused)
        return;
    if (!Responds())
        return EndEdit();
    if (!Input::TypedText().empty())
        Replace(caret, 0, Input::TypedText());
    // Keys come after typed text and may end the edit, in which case ShowCaret does nothing.
    HandleKeys();
    ShowCaret();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // ShowText skips an inactive field, so text set in the meantime reaches the label here.
    ShowText();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    EndEdit();
}

void InputField::BeginEdit()
{
    if (isFocused || !Responds())
        return;
    isFocused = true;
    caretMovedAt = Time::UnscaledNow();
}

void InputField::EndEdit()
{
    // The flag falls before anything is reported, so that Escape followed by a deselection raises
    // onEndEdit once.
    if (!std::exchange(isFocused, false))
        return;
    if (const Ref<Image> image = std::exchange(caretImage, nullptr))
        Destroy(image->GetSceneObject());
    ShowText();
    onEndEdit(GetText());
}

void InputField::Replace(size_t first, size_t count, std::string_view text)
{
    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, IsControl);
    // Only the added text is cut, never what is there already. With a limit of 10 and 8 characters
    // kept, 2 more fit; with 12 kept, max(10, 12) - 12 gives 0 rather than wrapping below zero.
    if (const size_t kept = characters.size() - count; characterLimit > 0)
        added = added.substr(0, std::max<size_t>(characterLimit, kept) - kept);
    // Typing into a full field ends here, without an event.
    if (characters.substr(first, count) == added)
        return;

    characters.replace(first, count, added);
    // Caret and label are up to date before listeners run, as they may read or set the text
    // themselves.
    MoveCaret(first + added.size());
    onValueChanged(GetText());
}

void InputField::MoveCaret(size_t place)
{
    caret = std::min(place, characters.size());
    // Restarts the blink, so that the caret shows while it moves.
    caretMovedAt = Time::UnscaledNow();
    ShowText();
}

void InputField::HandleKeys()
{
    const auto struck = Input::WasKeyStruck;
    if (struck(Key::Backspace) && caret > 0)
        Replace(caret - 1, 1, "");
    if (struck(Key::Delete) && caret < characters.size())
        Replace(caret, 1, "");
    if (struck(Key::V) && Input::IsKeyHeld(Key::Control))
        Replace(caret, 0, Clipboard::Text());
    if (struck(Key::Left) && caret > 0)
        MoveCaret(caret - 1);
    // Needs no check at the end of the text, since MoveCaret clamps.
    if (struck(Key::Right))
        MoveCaret(caret + 1);
    if (struck(Key::Home))
        MoveCaret(0);
    if (struck(Key::End))
        MoveCaret(characters.size());
    if (struck(Key::Return) || struck(Key::Escape))
        EndEdit();
}

void InputField::ShowText()
{
    if (!IsActiveAndEnabled())
        return;
    if (placeholder)
        placeholder->SetEnabled(characters.empty());
    if (!textComponent)
        return;

    // What the player types is never markup.
    textComponent->SetRichText(false);
    // ScrollToCaret already picks a piece that fits, so the label itself must not wrap or cut it.
    // These settings come first because the measuring uses them.
    textComponent->SetHorizontalOverflow(HorizontalOverflow::Overflow);
    textComponent->SetVerticalOverflow(VerticalOverflow::Overflow);
    textComponent->SetText(ScrollToCaret());
}

// Gives the piece of the text that fits: the one with the caret while editing, and otherwise the beginning.
std::string InputField::ScrollToCaret()
{
    const TextSettings settings = textComponent->GenerationSettings({});
    const float room = textComponent->GetUiRect()->Size().x * settings.pixelsPerUnit;
    const auto piece = [&](size_t first, size_t end) { return EncodeUtf8(characters.substr(first, end - first)); };
    const auto fits = [&](size_t first, size_t end) {
        return TextGenerator::PreferredWidth(piece(first, end), settings) <= room;
    };
    const auto earliestBefore = [&](size_t end) {
        size_t first = end;
        while (first > 0 && fits(first - 1, end))
            --first;
        return first;
    };

    // The latest start that neither passes the caret nor leaves room unused after the last
    // character.
    const size_t latest = std::min(caret, earliestBefore(characters.size()));
    // The view moves no more than it must. With room for 5 equal characters out of 12, a caret at
    // 12 gives a start of 7; moving it to 9 keeps 7, and moving it to 3 gives 3.
    firstShown = isFocused ? std::max(earliestBefore(caret), std::min(firstShown, latest)) : 0;
    size_t end = firstShown;
    while (end < characters.size() && fits(firstShown, end + 1))
        ++end;
    return piece(firstShown, end);
}

void InputField::ShowCaret()
{
    if (!isFocused || !textComponent)
        return;
    Text& label = *textComponent;
    if (!caretImage) {
        caretImage = SceneObject::New("Caret", label.GetTransform())->AddComponent<Image>();
        // Keeps the caret from catching clicks meant for the field.
        caretImage->raycastTarget = false;
        caretImage->GetUiRect()->SetPivot({0.5f, 0});
    }

    TextGenerator& generator = label.Generator();
    // The generator may still hold the layout from before this frame's typing, so the text is laid
    // out again before the caret is placed.
    generator.Generate(label.GetText(), label.GenerationSettings(label.GetUiRect()->Size()));
    const float height = generator.Lines().empty() ? 0 : generator.Lines().front().height;
    const Vector2 place = generator.CaretPosition(static_cast<int>(caret - firstShown));
    caretImage->GetUiRect()->SetSizeDelta({kCaretWidth, height / label.PixelsPerUnit()});
    caretImage->GetUiRect()->SetLocalPosition({place / label.PixelsPerUnit(), 0});
    caretImage->SetColor(label.GetColor());
    // Visible for the first half of each period: 1.3 after the last move leaves 0.3, which shows
    // it, and 0.7 hides it.
    caretImage->tint.a = std::fmod(Time::UnscaledNow() - caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2 ? 1 : 0;
}

} // namespace vandrel
