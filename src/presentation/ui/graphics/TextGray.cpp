/*
 * Switches a text between its saved colour and a grey of similar brightness. SetGray may come
 * before OnStart: the choice is kept, and applied once the colour is saved.
 */
#include "presentation/ui/graphics/TextGray.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace vandrel {
namespace {

Color Greyed(Color color)
{
    // The weights add up to 0.921, so white turns into a grey of 0.921.
    constexpr Vector3 kLuminance{0.2f, 0.66f, 0.061f};
    const float level = glm::dot(Vector3(color.r, color.g, color.b), kLuminance);
    return {level, level, level, 1};
}

} // namespace

void TextGray::Describe(TypeBuilder<TextGray>& type)
{
    type.ForBoth().Property("Gray", &TextGray::Gray, &TextGray::SetGray);
}

void TextGray::SetGray(bool gray)
{
    _gray = gray;
    Apply();
}

void TextGray::OnStart()
{
    const Ref<Text> text = GetComponent<Text>();
    if (!text)
        return;
    _originalColor = text->GetColor();
    _isInit = true;
    Apply();
}

void TextGray::Apply()
{
    if (const Ref<Text> text = _isInit ? GetComponent<Text>() : nullptr)
        text->SetColor(_gray ? Greyed(_originalColor) : _originalColor);
}

} // namespace vandrel
