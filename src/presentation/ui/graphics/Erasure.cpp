/*
 * Keeps a mask as large as the cover's texture and hands it to the raw image's material. OnCreate
 * finds the canvas, the image and the material, and OnStart makes the mask; before that, resetting
 * and rubbing do nothing and the share is 0. While the button is held, OnUpdate converts the
 * pointer to a local point, StrokeTo spreads stamps from the last point to this one, and Stamp
 * clears a disc of mask pixels.
 */
#include "presentation/ui/graphics/Erasure.h"

#include "engine/events/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

constexpr Color32 kCovered{255, 255, 255, 255}, kRubbedAway{255, 255, 255, 0};

// On a card that is scaled to nearly nothing, a stroke is nearly endless.
constexpr int kMostSegments = Picture::kMaxSide;

} // namespace

void Erasure::Describe(TypeBuilder<Erasure>& type)
{
    type.ForBoth()
        .Field("brushScale", &Erasure::brushScale)
        .Field("rawImage", &Erasure::rawImage)
        .Field("per_segament", &Erasure::per_segament)
        .Field("isEnableReset", &Erasure::isEnableReset)
        .Field("eraseMat", &Erasure::eraseMat);
    type.ForScripts()
        .Method("ResetErasure", &Erasure::ResetErasure)
        .Method("GetErasurePercent", &Erasure::GetErasurePercent);
}

void Erasure::ResetErasure()
{
    if (!texRender)
        return;
    texRender->Edit().Fill(kCovered);
    HandOverMask();
}

// Visits every pixel of the mask, so the cost of a call grows with the cover's area.
float Erasure::GetErasurePercent() const
{
    if (!texRender)
        return 0;
    const Picture& mask = texRender->Pixels();
    int rubbedAway = 0;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x)
            rubbedAway += mask.Get(x, y).a == 0;
    }
    return static_cast<float>(rubbedAway) / static_cast<float>(mask.Width() * mask.Height());
}

void Erasure::OnCreate()
{
    const Ref<SceneObject> host = SceneObject::Find("UICanvas");
    canvas = host ? host->GetComponent<Canvas>() : nullptr;
    if (!rawImage)
        rawImage = GetComponent<RawImage>();
    if (rawImage)
        GiveMaterial();
}

void Erasure::OnEnable()
{
    // At the first enabling there is no mask yet and the reset returns at once; OnStart does the
    // first covering.
    if (isEnableReset)
        ResetErasure();
}

void Erasure::OnStart()
{
    if (!canvas || !rawImage || !rawImage->GetTexture())
        throw Error("the scratch card {} needs a canvas named UICanvas and a RawImage with a texture", Name());
    const Texture& cover = *rawImage->GetTexture();
    texRender = MakeRef<Texture>(cover.Width(), cover.Height());
    texRender->filter = TextureFilter::Mipmapped;
    ResetErasure();
}

void Erasure::OnUpdate()
{
    if (!texRender || !canvas || !Input::IsButtonHeld())
        return;
    const auto point = ScreenSpace::ToLocal(*GetTransform(), Input::PointerPosition(), canvas->EventCamera());
    if (!point)
        return;
    // A new press starts at its own point, or a line would join it to the end of the previous
    // stroke.
    if (Input::WasButtonPressed())
        start = *point;
    StrokeTo(*point);
}

void Erasure::GiveMaterial()
{
    if (!eraseMat)
        eraseMat = MakeRef<Material>(Shader::Find("Unlit/Erase"));
    // Each card draws with its own copy, because the mask is set on the material and would
    // otherwise show on every card that shares it.
    rawImage->SetMaterial(Instantiate(eraseMat));
}

void Erasure::HandOverMask()
{
    if (!rawImage)
        return;
    if (!rawImage->GetMaterial())
        GiveMaterial();
    rawImage->GetMaterial()->SetTexture("_RendTex", texRender);
}

void Erasure::StrokeTo(Vector2 point)
{
    // A point past the left or right edge leaves start as it was. Height is not tested here, since
    // Stamp clips to the mask.
    if (std::abs(point.x) > static_cast<float>(texRender->Width() / 2))
        return;
    const Vector2 reach = glm::abs(point - start);
    // A reach of 95 pixels at 10 for each segment gives 9 segments and so 10 stamps. The inner
    // maximum prevents a division by zero.
    const int segments = std::clamp(ToInt(std::max(reach.x, reach.y)) / std::max(per_segament, 1), 1, kMostSegments);
    for (int i = 0; i <= segments; ++i) {
        // A quadratic Bézier curve whose control point is its start.
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        Stamp(Lerp(start, point, t * t));
    }
    HandOverMask();
    start = point;
}

void Erasure::Stamp(Vector2 point)
{
    using Pixel = glm::vec<2, int64_t>;
    const Pixel size(texRender->Width(), texRender->Height());
    // Local points count from the centre, mask pixels from a corner: on a 200 by 100 mask, (0, 0)
    // becomes (100, 50).
    const Vector2 inMask = point + Vector2(size / Pixel(2));
    const Pixel centre(ToInt(inMask.x), ToInt(inMask.y));
    const int64_t radius = brushScale;
    // The bounds are computed in 64 bits and clamped before they are narrowed, so a huge
    // brushScale cannot overflow them.
    const glm::ivec2 first(glm::clamp(centre - radius, Pixel(0), size)),
        end(glm::clamp(centre + radius, Pixel(0), size));
    // Keeps an empty range of rows from EditRows. An empty range of columns merely leaves the
    // inner loop idle.
    if (first.y >= end.y)
        return;

    Picture& mask = texRender->EditRows(first.y, end.y);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Pixel offset = Pixel(x, y) - centre;
            if (offset.x * offset.x + offset.y * offset.y <= radius * radius)
                mask.Set(x, y, kRubbedAway);
        }
    }
}

} // namespace vandrel
