/*
 * Scales an image from its native size to the usable screen, along the side that its type selects.
 * Reflash multiplies the ratio of screen to picture by the canvas units in a pixel, which makes up
 * for the root canvas's own scaling. It runs at start, on request, and from OnGui when the
 * scaler's match value is not the one last used. It needs the scaler that OnCreate looks up.
 */
#include "presentation/ui/fitting/UIImageScaleAdapt.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "presentation/common/ReferenceScreen.h"

namespace vandrel {
namespace {

// The transparent picture that stands in until the real one has loaded.
constexpr std::string_view kPlaceholderSprite = "alpha";

} // namespace

void UIImageScaleAdapt::Describe(TypeBuilder<UIImageScaleAdapt>& type)
{
    type.ForBoth()
        .Enum<Type>({{"Width", Type::Width}, {"Height", Type::Height}, {"WidthOrHeight", Type::WidthOrHeight}})
        .Field("image", &UIImageScaleAdapt::image)
        .Field("type", &UIImageScaleAdapt::type)
        .Field("limitWidth", &UIImageScaleAdapt::limitWidth);
    type.ForScripts()
        .Field("rectTransform", &UIImageScaleAdapt::rectTransform)
        .Method("Reflash", &UIImageScaleAdapt::Reflash)
        .Method("OnCreate", &UIImageScaleAdapt::OnCreate)
        .Method("OnStart", &UIImageScaleAdapt::OnStart);
}

void UIImageScaleAdapt::OnCreate()
{
    if (!image)
        image = GetComponent<Image>();
    if (const Ref<Canvas> canvas = image ? image->GetCanvas() : nullptr)
        canvasScale = canvas->RootCanvas()->GetComponent<CanvasScaler>();
}

void UIImageScaleAdapt::OnGui()
{
    if (canvasScale && canvasScale->matchWidthOrHeight != _lastCanvasWidthOrHeight)
        Reflash();
}

void UIImageScaleAdapt::Reflash()
{
    if (!image || !image->GetCanvas() || !canvasScale)
        return;
    // Until a first success the stored match value stays at -1, so OnGui keeps trying while the
    // placeholder is shown.
    if (!image->GetSprite() || image->GetSprite()->Name() == kPlaceholderSprite)
        return;
    image->SetNativeSize();
    const Vector2 picture = image->PreferredSize();
    if (picture.x == 0 || picture.y == 0)
        return;

    rectTransform = image->GetUiRect();
    const Vector2 screen = UsableScreen();
    if (const float scale = FitFactor(screen / picture) * CanvasFactor(screen); scale != 0)
        rectTransform->SetLocalScale(Vector3(scale));
    _lastCanvasWidthOrHeight = canvasScale->matchWidthOrHeight;
}

Vector2 UIImageScaleAdapt::UsableScreen() const
{
    const Vector2 screen = Screen::Size();
    // The width is capped by the screen's height: if the reference aspect were 2, a screen of 2400
    // by 1000 would count as 2000 by 1000.
    return {limitWidth ? std::min(screen.x, screen.y * kReferenceAspect) : screen.x, screen.y};
}

float UIImageScaleAdapt::FitFactor(Vector2 ratios) const
{
    switch (type) {
    case Type::Width: return ratios.x;
    case Type::Height: return ratios.y;
    // For a 1000 by 1000 picture on a 2000 by 1000 screen the ratios are 2 and 1. The larger one
    // covers both sides, and the height overhangs.
    case Type::WidthOrHeight: return std::max(ratios.x, ratios.y);
    }
    return 1;
}

// Canvas units to a pixel.
float UIImageScaleAdapt::CanvasFactor(Vector2 screen) const
{
    // When the height is matched, the canvas is kReferenceHeight units high whatever the screen's
    // pixels. A match value between the two extremes gets no correction.
    if (canvasScale->matchWidthOrHeight == kMatchHeight)
        return kReferenceHeight / screen.y;
    if (canvasScale->matchWidthOrHeight == kMatchWidth)
        return kReferenceWidth / screen.x;
    return 1;
}

} // namespace vandrel
