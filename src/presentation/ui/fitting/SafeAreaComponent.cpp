/*
 * Places a rectangle relative to the position and size it had when first used. Rectangle() caches
 * those values together with the UiRect, and ApplySafeOffset starts from them, so repeated
 * enabling does not add the offset up.
 */
#include "presentation/ui/fitting/SafeAreaComponent.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void SafeAreaComponent::Describe(TypeBuilder<SafeAreaComponent>& type)
{
    type.ForScripts()
        .Field("OFFSET", &OFFSET)
        .Property("rectTransform", &SafeAreaComponent::Rectangle)
        .Method("AdjustSafeOffset", &SafeAreaComponent::ApplySafeOffset);
}

Ref<UiRect> SafeAreaComponent::Rectangle()
{
    if (!m_rectTransform && (m_rectTransform = GetUiRect())) {
        originalAnchoredPosition = m_rectTransform->AnchoredPosition();
        originalSizeDelta = m_rectTransform->SizeDelta();
    }
    return m_rectTransform;
}

void SafeAreaComponent::ApplySafeOffset()
{
    if (OFFSET <= 0 || !Rectangle())
        return;
    UiRect& rect = *m_rectTransform;
    const auto isAnchoredAt = [&](float y) { return rect.AnchorMin().y == y && rect.AnchorMax().y == y; };
    const bool isAtTop = isAnchoredAt(1), isCentred = isAnchoredAt(0.5f);
    const auto offset = static_cast<float>(OFFSET);

    // With an OFFSET of 40, a top-anchored rectangle moves by 40 and a centred one by 20; the
    // others grow by 40 and move by 20.
    if (!isAtTop && !isCentred)
        rect.SetSizeDelta({rect.SizeDelta().x, originalSizeDelta.y + offset});
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, originalAnchoredPosition.y + (isAtTop ? offset : offset / 2)});
}

} // namespace vandrel
