/*
 * Points a mask material at the on-screen rectangle of one object. SetTargetAnchorPosAndSize only
 * stores a placement; ShowHighLightArea applies it, measures the target in the canvas's space and
 * writes the window's centre and half sizes to the material for the chosen shape. After that, each
 * late update sends the canvas's matrix again through PassCanvasSpace, but the window itself is
 * measured only on a showing.
 */
#include "presentation/ui/graphics/GuideHighLight.h"

#include "engine/events/ScreenSpace.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Image.h"

namespace vandrel {
namespace {

// Must equal the number of ChildAnchorType values, TopLeft (0) to BottomRight (8), since it is the
// bound for the cast from a script's number.
constexpr int kAnchorTypeCount = 9;

} // namespace

void GuideHighLight::Describe(TypeBuilder<GuideHighLight>& type)
{
    using enum HighLightType;
    using enum ChildAnchorType;
    type.ForBoth()
        .Enum<HighLightType>({{"Square", Square}, {"Circle", Circle}})
        .Enum<ChildAnchorType>({{"TopLeft", TopLeft},
                                {"TopCenter", TopCenter},
                                {"TopRight", TopRight},
                                {"CenterLeft", CenterLeft},
                                {"Center", Center},
                                {"CenterRight", CenterRight},
                                {"BottomLeft", BottomLeft},
                                {"BottomCenter", BottomCenter},
                                {"BottomRight", BottomRight}})
        .Field("highLightType", &GuideHighLight::highLightType)
        .Field("childAnchorType", &GuideHighLight::childAnchorType)
        .Field("childObject", &GuideHighLight::childObject)
        .Field("rectMaterial", &GuideHighLight::rectMaterial)
        .Field("circleMaterial", &GuideHighLight::circleMaterial);
    type.ForScripts()
        .Method("ShowHighLightArea", &GuideHighLight::ShowHighLightArea)
        .Method("SetTargetAnchorPosAndSize", &GuideHighLight::SetTargetAnchorPosAndSize);
}

void GuideHighLight::ShowHighLightArea(int type)
{
    if (type >= 0)
        highLightType = static_cast<HighLightType>(type);
    const Ref<Image> image = GetComponent<Image>();
    shownMaterial = highLightType == HighLightType::Circle ? circleMaterial : rectMaterial;
    canvas = Canvas::Around(GetTransform());
    if (!image || !shownMaterial || !canvas)
        throw Error("the highlight {} needs an Image, a material for its shape and a canvas", Name());
    image->SetMaterial(shownMaterial);

    // Without a target the image already has its material, but the window keeps the values it last
    // had.
    const Ref<UiRect> target = childObject ? childObject->GetUiRect() : nullptr;
    if (!target)
        return;
    // The flag is cleared as it is read, so a stored placement is applied once and later showings
    // leave the target where it is.
    if (std::exchange(isInitPos, false))
        PlaceTarget(*target);
    // Measured after the placement, so that the window fits the new position and size.
    const Rect window = WindowAround(*target);
    shownMaterial->SetVector("_Center", {window.Center(), 0, 0});
    // The sliders are half extents: a window of 200 by 100 gives 100 and 50.
    shownMaterial->SetFloat("_SliderX", window.width / 2);
    shownMaterial->SetFloat("_SliderY", window.height / 2);
    PassCanvasSpace();
}

void GuideHighLight::SetTargetAnchorPosAndSize(float anchorType, float x, float y, float w, float h)
{
    // Checked before anything is stored, so a bad type leaves the earlier placement whole.
    childAnchorType = static_cast<ChildAnchorType>(CheckIndex(ToInt(anchorType), kAnchorTypeCount));
    childAnchorPos = {x, y};
    childAnchorSize = {w, h};
    isInitPos = true;
}

void GuideHighLight::PlaceTarget(UiRect& target) const
{
    // The nine points are numbered as a text's alignments are.
    const Vector2 point = AnchorPivot(static_cast<TextAnchor>(childAnchorType));
    // With both anchors on one point, the size delta is the target's full size, and the position
    // is the offset from the parent's point to the same point of the target.
    target.SetAnchorMin(point);
    target.SetAnchorMax(point);
    target.SetPivot(point);
    target.SetAnchoredPosition(childAnchorPos);
    target.SetSizeDelta(childAnchorSize);
}

Rect GuideHighLight::WindowAround(const UiRect& target) const
{
    const Ref<Camera> camera = canvas->EventCamera();
    const auto onCanvas = [&](Vector3 corner) {
        const Vector2 onScreen = ScreenSpace::FromWorld(corner, camera);
        // A corner that has no point on the canvas's plane counts as the canvas's origin.
        return ScreenSpace::ToLocal(*canvas->GetTransform(), onScreen, camera).value_or(Vector2());
    };
    const auto [bottomLeft, topLeft, topRight, bottomRight] = target.WorldCorners();
    return Rect::Between(onCanvas(bottomLeft), {onCanvas(bottomRight).x, onCanvas(topLeft).y});
}

// The window is in the canvas's space, and shaders see world positions. A canvas moves with its camera and the screen.
void GuideHighLight::PassCanvasSpace()
{
    // Late updates also run before the first showing, when there is no canvas or material yet.
    if (!canvas || !shownMaterial || !shownMaterial->HasProperty("_WorldToCanvasX"))
        return;
    // glm indexes a matrix by column, so after the transpose rows[0] is the row that yields a
    // canvas x from a world position.
    const Matrix4 rows = glm::transpose(canvas->GetTransform()->WorldToLocal());
    shownMaterial->SetVector("_WorldToCanvasX", rows[0]);
    shownMaterial->SetVector("_WorldToCanvasY", rows[1]);
}

} // namespace vandrel
