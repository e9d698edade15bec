/*
 * Reduces a screen size to one scale for the canvas. The scale is either a fixed factor or the
 * ratio of the screen to the reference, whose two axes the match mode merges.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace vandrel {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    using enum ScaleMode;
    using enum ScreenMatchMode;
    type.ForBoth()
        .Enum<ScaleMode>({{"ConstantPixelSize", ConstantPixelSize}, {"ScaleWithScreenSize", ScaleWithScreenSize}})
        .Enum<ScreenMatchMode>({{"MatchWidthOrHeight", MatchWidthOrHeight}, {"Expand", Expand}, {"Shrink", Shrink}})
        .Field("scaleMode", &CanvasScaler::scaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    const float scale =
        scaleMode == ScaleMode::ConstantPixelSize ? scaleFactor : MatchedScale(screenSize / referenceResolution);
    // A reference side of zero can give infinity or NaN, and an empty screen gives 0; all of
    // these, like negative factors, become 1.
    return std::isnormal(scale) && scale > 0 ? scale : 1;
}

void CanvasScaler::OnEnable()
{
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        canvas->Fit();
}

float CanvasScaler::MatchedScale(Vector2 ratio) const
{
    // A 1440 by 1280 screen against 720 by 1280 has the ratios 2 and 1: Expand takes 1, Shrink
    // takes 2.
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink)
        return std::max(ratio.x, ratio.y);

    // A geometric mean: twice the width and half the height cancel out.
    const float match = Clamp01(matchWidthOrHeight);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

} // namespace vandrel
