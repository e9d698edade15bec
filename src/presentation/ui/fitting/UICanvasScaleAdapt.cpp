/*
 * Adjusts the canvas scaler to the shape of the screen. OnCreate finds the scaler and puts it into
 * the mode that matches width or height, and OnGui calls Apply only when the screen differs from
 * the last size seen. That size starts at zero, so the first OnGui on a real screen applies the
 * setting.
 */
#include "presentation/ui/fitting/UICanvasScaleAdapt.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void UICanvasScaleAdapt::Describe(TypeBuilder<UICanvasScaleAdapt>& type)
{
    using enum Type;
    type.NotGlobal()
        .ForBoth()
        .Enum<Type>({{"Width", Width},
                     {"Height", Height},
                     {"WidthOrHeight", WidthOrHeight},
                     {"Expand", Expand},
                     {"Shrink", Shrink}})
        .Field("ScalerType", &UICanvasScaleAdapt::ScalerType);
}

void UICanvasScaleAdapt::OnCreate()
{
    canvasScale = GetComponent<CanvasScaler>();
    if (canvasScale)
        canvasScale->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
}

void UICanvasScaleAdapt::OnGui()
{
    const Vector2 screen = Screen::Size();
    if (!canvasScale || screen == Vector2(lastWidth, lastHeight))
        return;
    // Stored before Apply, which reads both values for its ratio. A new ScalerType by itself
    // triggers nothing; it takes effect at the next change of size.
    lastWidth = screen.x;
    lastHeight = screen.y;
    Apply(*canvasScale);
}

void UICanvasScaleAdapt::Apply(CanvasScaler& scaler) const
{
    const bool isWide = lastWidth / lastHeight > GameScreenRatio;
    switch (ScalerType) {
    case Type::Width: scaler.matchWidthOrHeight = kMatchWidth; break;
    case Type::Height: scaler.matchWidthOrHeight = kMatchHeight; break;
    case Type::WidthOrHeight: scaler.matchWidthOrHeight = isWide ? kMatchHeight : kMatchWidth; break;
    case Type::Expand: scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Expand; break;
    case Type::Shrink: scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::Shrink; break;
    }
}

} // namespace vandrel
