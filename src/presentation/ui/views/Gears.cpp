/*
 * Implements the changes that a state makes to objects, components, colours, sprites, scales and
 * layout. A controller calls the exit step on the states being left and then the enter step on the
 * new one, and several gears rely on that order. The colour and layout gears save what they find
 * on entering and restore it on leaving, guarded by a flag. The others keep no record: they switch
 * off, clear, or leave things as they are.
 */
#include "presentation/ui/views/Gears.h"

#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void IGearBase::Describe(TypeBuilder<IGearBase>& type)
{
    type.NotGlobal()
        .ForScripts()
        .Method("OnStateEnter", &IGearBase::OnStateEnter)
        .Method("OnStateExit", &IGearBase::OnStateExit);
}

void ActiveGear::Describe(TypeBuilder<ActiveGear>& type)
{
    type.ForBoth().New<>().Field("note", &ActiveGear::note).Field("activeObjs", &ActiveGear::activeObjs);
}

void ActiveGear::SetActive(bool active) const
{
    // Runs over a copy, since switching an object can run code that edits the list, which would
    // invalidate the iteration.
    for (const Ref<SceneObject>& object : std::vector(activeObjs)) {
        if (object)
            object->SetActive(active);
    }
}

void EnableGear::Describe(TypeBuilder<EnableGear>& type)
{
    type.ForBoth().New<>().Field("component", &EnableGear::component);
}

void EnableGear::SetEnabled(bool enabled) const
{
    // Leaving disables the component whatever its setting was before the gear entered.
    if (component)
        component->SetEnabled(enabled);
}

void ColorSettings::Describe(TypeBuilder<ColorSettings>& type)
{
    // The saved colour is described along with the setting, as the flag is in the gear, so that a
    // gear stored while entered can still restore it.
    type.ForBoth()
        .New<>()
        .Field("graphic", &ColorSettings::graphic)
        .Field("color", &ColorSettings::color)
        .Field("originalColor", &ColorSettings::originalColor);
}

void ColorGear::Describe(TypeBuilder<ColorGear>& type)
{
    type.ForBoth().New<>().Field("enabled", &ColorGear::enabled).Field("colorSettings", &ColorGear::colorSettings);
}

void ColorGear::OnStateEnter()
{
    // Must not run twice without an exit between, or the gear's own colour would be saved as the
    // original.
    enabled = true;
    for (const Ref<ColorSettings>& entry : colorSettings) {
        if (!entry || !entry->graphic)
            continue;
        // Read before the new colour is set. Take a white graphic that state 0 paints red and
        // state 1 blue: going from 0 to 1 first restores white, so state 1 saves white and not
        // red.
        entry->originalColor = entry->graphic->GetColor();
        entry->graphic->SetColor(entry->color);
    }
}

void ColorGear::OnStateExit()
{
    // Exits also reach gears that never entered. Without this test they would paint their graphics
    // with the saved colour's default, which is clear.
    if (!std::exchange(enabled, false))
        return;
    for (const Ref<ColorSettings>& entry : colorSettings) {
        if (entry && entry->graphic)
            entry->graphic->SetColor(entry->originalColor);
    }
}

void ImageSettings::Describe(TypeBuilder<ImageSettings>& type)
{
    type.ForBoth()
        .New<>()
        .Field("image", &ImageSettings::image)
        .Field("sprite", &ImageSettings::sprite)
        .Field("isClearOnExit", &ImageSettings::isClearOnExit);
}

void ImageGear::Describe(TypeBuilder<ImageGear>& type)
{
    type.ForBoth().New<>().Field("imageSettings", &ImageGear::imageSettings);
}

void ImageGear::OnStateEnter()
{
    for (const Ref<ImageSettings>& entry : imageSettings) {
        if (!entry || !entry->image)
            continue;
        // Enabled here because an exit, perhaps that of another state's gear on the same image,
        // may have disabled it.
        entry->image->SetEnabled(true);
        entry->image->SetSprite(entry->sprite);
    }
}

void ImageGear::OnStateExit()
{
    // No flag guards this, so an entry clears its image even if the gear never entered. Two states
    // can still share an image, because the new state enters after the others have left.
    for (const Ref<ImageSettings>& entry : imageSettings) {
        if (!entry || !entry->image || !entry->isClearOnExit)
            continue;
        entry->image->SetEnabled(false);
        entry->image->SetSprite(nullptr);
    }
}

void ScaleGear::Describe(TypeBuilder<ScaleGear>& type)
{
    type.ForBoth()
        .New<>()
        .Field("scaleObjTransform", &ScaleGear::scaleObjTransform)
        .Field("localScale", &ScaleGear::localScale);
}

void ScaleGear::OnStateEnter()
{
    // With no exit step, the scale stays until something else sets it; a state that needs another
    // scale has to bring its own gear.
    if (scaleObjTransform)
        scaleObjTransform->SetLocalScale(localScale);
}

void AnchorPosGear::Describe(TypeBuilder<AnchorPosGear>& type)
{
    type.ForBoth()
        .New<>()
        .Field("rectTransform", &AnchorPosGear::rectTransform)
        .Field("isChangeAnchor", &AnchorPosGear::isChangeAnchor)
        .Field("anchorMin", &AnchorPosGear::anchorMin)
        .Field("anchorMax", &AnchorPosGear::anchorMax)
        .Field("isChangePivot", &AnchorPosGear::isChangePivot)
        .Field("pivot", &AnchorPosGear::pivot)
        .Field("isChangePos", &AnchorPosGear::isChangePos)
        .Field("anchorPos", &AnchorPosGear::anchorPos)
        .Field("isChangeRotation", &AnchorPosGear::isChangeRotation)
        .Field("rotation", &AnchorPosGear::rotation)
        .Field("isChangeSizeDelta", &AnchorPosGear::isChangeSizeDelta)
        .Field("sizeDelta", &AnchorPosGear::sizeDelta)
        .Field("enabled", &AnchorPosGear::enabled);

    // So that a copy made in this state can leave it.
    type.ForFiles()
        .Field("originalAnchorMin", &AnchorPosGear::originalAnchorMin)
        .Field("originalAnchorMax", &AnchorPosGear::originalAnchorMax)
        .Field("originalPivot", &AnchorPosGear::originalPivot)
        .Field("originalPos", &AnchorPosGear::originalPos)
        .Field("originalSizeDelta", &AnchorPosGear::originalSizeDelta)
        .Field("originalRotation", &AnchorPosGear::originalRotation);
}

// Lets entering and leaving walk the same list of aspects, so that a new aspect added here is both
// saved and restored. The template can be defined in this source file because its callers are here
// too.
template <class Visit>
void AnchorPosGear::ForEachAspect(Visit visit)
{
    if (!rectTransform)
        return;
    // The switches are read afresh on each walk. They should stay unchanged between entering and
    // leaving, since an aspect switched on in between has no saved original to restore.
    if (isChangeAnchor) {
        visit(anchorMin, originalAnchorMin, &UiRect::AnchorMin, &UiRect::SetAnchorMin);
        visit(anchorMax, originalAnchorMax, &UiRect::AnchorMax, &UiRect::SetAnchorMax);
    }
    if (isChangePivot)
        visit(pivot, originalPivot, &UiRect::Pivot, &UiRect::SetPivot);
    if (isChangePos)
        visit(anchorPos, originalPos, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition);
    if (isChangeSizeDelta)
        visit(sizeDelta, originalSizeDelta, &UiRect::SizeDelta, &UiRect::SetSizeDelta);
    if (isChangeRotation)
        visit(rotation, originalRotation, &UiRect::Rotation, &UiRect::SetRotation);
}

void AnchorPosGear::OnStateEnter()
{
    enabled = true;
    // The original arrives by reference, so the assignment fills the gear's own field. Each value
    // is read before it is overwritten.
    ForEachAspect([&](auto value, auto& original, auto get, auto set) {
        original = std::invoke(get, *rectTransform);
        std::invoke(set, *rectTransform, value);
    });
}

void AnchorPosGear::OnStateExit()
{
    // The flag is cleared as it is tested, so a second exit in a row does nothing and cannot undo
    // later changes to the rectangle.
    if (std::exchange(enabled, false))
        ForEachAspect([&](auto, auto original, auto, auto set) { std::invoke(set, *rectTransform, original); });
}

} // namespace vandrel
