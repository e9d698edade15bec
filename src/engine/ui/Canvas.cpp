/*
 * Keeps the enabled canvases and works from their roots. UpdateAll fits the roots, runs the layout
 * and then rebuilds stale meshes, in that order because each stage builds on the sizes of the one
 * before; DrawAll paints the roots that belong to the list's camera. Nested canvases take their
 * scale and event camera from the root. A fitted canvas remembers its earlier pose and gets it
 * back when it moves below another canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Immortal.h"
#include "engine/events/Raycaster.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DrawList.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace vandrel {
namespace {

// When the glyph atlas starts again, the texts that were built before it need another round.
constexpr int kMostMeshRounds = 5;

struct EnabledCanvases : std::vector<Ref<Canvas>> {};

std::vector<Ref<Canvas>> RootCanvases()
{
    // A fresh list, so callers can go on looping while a callback enables or disables canvases.
    std::vector<Ref<Canvas>> roots;
    std::ranges::copy_if(Immortal<EnabledCanvases>(), std::back_inserter(roots),
                         [](const auto& c) { return c->IsRoot(); });
    std::ranges::sort(roots,
                      [](const auto& a, const auto& b) { return ComesBefore(*a->GetTransform(), *b->GetTransform()); });
    return roots;
}

void RebuildMeshes()
{
    for (const Ref<Canvas>& root : RootCanvases()) {
        if (!root)
            continue;
        // Nested canvases answer with the root's factor, so one value serves the whole tree.
        const float scaleFactor = root->ScaleFactor();
        for (const Ref<Graphic>& graphic : root->GetSceneObject()->GetComponentsInChildren<Graphic>()) {
            if (graphic && graphic->IsActiveAndEnabled())
                graphic->RebuildIfStale(scaleFactor);
        }
    }
}

} // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type)
{
    type.ForBoth()
        .Enum<RenderMode>(
            {{"Overlay", RenderMode::Overlay}, {"Camera", RenderMode::Camera}, {"World", RenderMode::World}})
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    type.ForScripts()
        .Function("UpdateAll", &UpdateAll)
        .Property("rootCanvas", &Canvas::RootCanvas)
        .Property("eventCamera", &Canvas::EventCamera)
        .Property("scaleFactor", &Canvas::ScaleFactor);
}

Ref<Canvas> Canvas::Around(const Ref<Transform>& transform)
{
    return transform ? transform->GetSceneObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::UpdateAll()
{
    FitAll();
    Layout::Update();
    for (int round = 0; round < kMostMeshRounds; ++round) {
        // A round that leaves the generation as it was had no atlas restart, so its meshes agree
        // with the atlas. Going from 3 to 4 calls for another round; staying at 4 ends the loop.
        // After the last round the meshes stay as they are.
        const int generation = Font::AtlasGeneration();
        RebuildMeshes();
        if (generation == Font::AtlasGeneration())
            break;
    }
}

void Canvas::FitAll()
{
    for (const Ref<Canvas>& root : RootCanvases()) {
        if (root)
            Guarded([&] { root->Fit(); });
    }
}

void Canvas::DrawAll(DrawList& list)
{
    for (const Ref<Canvas>& root : RootCanvases()) {
        if (root->IsDrawnBy(list.GetCamera()))
            PaintCanvas(*root, list);
    }
}

Ref<Canvas> Canvas::RootCanvas() const
{
    // The search starts at the parent, since from its own transform a canvas would find itself and
    // recurse without end.
    const Ref<Canvas> outer = Around(GetTransform()->Parent());
    return outer ? outer->RootCanvas() : const_cast<Canvas*>(this);
}

bool Canvas::IsHidden() const
{
    const Ref<Canvas> outer = Around(GetTransform()->Parent());
    return !IsActiveAndEnabled() || (outer && outer->IsHidden());
}

Ref<Camera> Canvas::EventCamera() const
{
    // A world canvas without a camera falls back to the main one. An overlay ignores any
    // `worldCamera`, and in Camera mode an empty one passes through, which makes the canvas act as
    // an overlay.
    const Canvas& root = *RootCanvas();
    if (root.renderMode == RenderMode::World && !root.worldCamera)
        return Camera::Main();
    return root.renderMode == RenderMode::Overlay ? nullptr : root.worldCamera.Get();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = *RootCanvas();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled())
        return 1;
    // A world canvas has no screen to fill, so the scaler is given its own reference resolution.
    return scaler->ScaleFor(root.renderMode == RenderMode::World ? scaler->referenceResolution : root.PixelSize());
}

int Canvas::SortingOrder() const
{
    // A nested canvas with order 5 inside a root with order 2 yields 2, or 5 once it overrides
    // sorting.
    const Ref<Canvas> outer = overrideSorting ? nullptr : Around(GetTransform()->Parent());
    return outer ? outer->SortingOrder() : sortingOrder;
}

void Canvas::Fit()
{
    if (renderMode == RenderMode::World || !IsRoot())
        return;
    // Has to come before the first change below, or the fitted values would be remembered instead.
    RememberOwnPose();

    const Vector2 pixels = PixelSize();
    // The overlay case: a 1920 by 1080 screen is centred at (960, 540), with one world unit to a
    // pixel.
    Vector3 centre(pixels / 2.f, 0);
    Quaternion rotation;
    float pixelSide = 1;
    if (const Ref<Camera> camera = EventCamera()) {
        rotation = camera->GetTransform()->Rotation();
        centre = camera->GetTransform()->Position() + rotation * kForward * planeDistance;
        // World height of a pixel at the plane: a half view of 5 over 1000 pixels gives 0.01.
        pixelSide = 2 * camera->HalfViewAt(planeDistance).y / pixels.y;
    }

    UiRect& rect = *GetUiRect();
    const Vector3 parentScale = rect.Parent() ? rect.Parent()->WorldScale() : Vector3(1);
    // The parent's scale is divided out because the result is set as a local scale. A parent scale
    // of zero makes it infinite or NaN, which the check below keeps out of the rect.
    const Vector3 scale = pixelSide * ScaleFactor() / parentScale;
    // `centre` is where the pivot goes, so the pivot must be in the middle first.
    rect.SetPivot(Vector2(0.5f));
    if (rect.Position() != centre)
        rect.SetPosition(centre);
    if (rect.Rotation() != rotation)
        rect.SetRotation(rotation);
    if (rect.LocalScale() != scale && IsFinite(scale))
        rect.SetLocalScale(scale);
    // At a factor of 2, 1920 by 1080 pixels become 960 by 540 units.
    rect.SetSize(pixels / ScaleFactor());
}

void Canvas::OnEnable()
{
    Immortal<EnabledCanvases>().push_back(this);
    // Fits at once, so code that runs before the next UpdateAll already finds the right size.
    Fit();
}

void Canvas::OnDisable()
{
    std::erase(Immortal<EnabledCanvases>(), this);
}

// A panel with a canvas of its own is often made at the root of the scene and only then put into the UI.
void Canvas::OnParentChanged()
{
    if (!ownPose || IsRoot())
        return;
    // Emptied as it is taken, so the pose is restored once and a later spell as a root remembers a
    // new one.
    const Pose pose = *std::exchange(ownPose, std::nullopt);
    UiRect& rect = *GetUiRect();
    // Only z is restored here; the place within the parent comes from the anchored position below.
    rect.SetLocalPosition({0, 0, pose.z});
    rect.SetLocalRotation(pose.rotation);
    rect.SetLocalScale(pose.scale);
    rect.SetPivot(pose.pivot);
    rect.SetAnchoredPosition(pose.anchoredPosition);
    rect.SetSizeDelta(pose.sizeDelta);
}

void Canvas::RememberOwnPose()
{
    const UiRect& rect = *GetUiRect();
    // Fit runs again and again, and only its first call still sees the pose from before the
    // fitting.
    if (!ownPose) {
        ownPose = Pose{rect.Pivot(),           rect.AnchoredPosition(), rect.SizeDelta(),
                       rect.LocalPosition().z, rect.LocalRotation(),    rect.LocalScale()};
    }
}

Vector2 Canvas::PixelSize() const
{
    const Ref<Camera> camera = EventCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

bool Canvas::IsDrawnBy(const Camera* camera) const
{
    // Any camera that sees the layer draws a world canvas; the others belong to one camera, or to
    // the pass without a camera when they have none.
    if (renderMode == RenderMode::World)
        return camera && camera->Sees(GetSceneObject()->Layer());
    return EventCamera() == camera;
}

} // namespace vandrel
