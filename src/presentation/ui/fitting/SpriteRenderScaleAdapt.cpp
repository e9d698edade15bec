/*
 * Scales a sprite until one side of its world bounds equals the same side of the camera's view.
 * The fill model chooses that side, and both axes take the same factor, so the proportions stay.
 * OnCreate falls back to the camera on the same object, and OnEnable schedules AutoAdapt after a
 * short delay.
 */
#include "presentation/ui/fitting/SpriteRenderScaleAdapt.h"

#include "engine/layout/Layout.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

using enum SpriteRenderScaleAdapt::SpriteFillModel;

constexpr float kAutoAdaptDelay = 0.3f;

int AxisToFit(SpriteRenderScaleAdapt::SpriteFillModel model, Vector2 picture, Vector2 view)
{
    // A 2:1 picture in a 16:9 view is the wider one: ShowAll then fits its width, while Full fits
    // its height and lets the sides overhang.
    const bool isPictureWider = picture.x / picture.y > view.x / view.y;
    switch (model) {
    case ShowAll: return isPictureWider ? kHorizontal : kVertical;
    case Full: return isPictureWider ? kVertical : kHorizontal;
    case WithWidth: return kHorizontal;
    default: return kVertical;
    }
}

} // namespace

void SpriteRenderScaleAdapt::Describe(TypeBuilder<SpriteRenderScaleAdapt>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Enum<SpriteFillModel>(
            {{"ShowAll", ShowAll}, {"Full", Full}, {"WithHeight", WithHeight}, {"WithWidth", WithWidth}})
        .Field("Viewport", &SpriteRenderScaleAdapt::Viewport);
    type.ForScripts()
        .Method("AutoAdapt", &SpriteRenderScaleAdapt::AutoAdapt)
        .Method("AutoAdapt", &SpriteRenderScaleAdapt::AdaptSpriteRender);
}

void SpriteRenderScaleAdapt::OnCreate()
{
    if (!Viewport)
        Viewport = GetComponent<Camera>();
}

void SpriteRenderScaleAdapt::OnEnable()
{
    CallLater("AutoAdapt", kAutoAdaptDelay);
}

void SpriteRenderScaleAdapt::AutoAdapt()
{
    AdaptSpriteRender(GetSceneObject()->GetComponentInChildren<SpriteRenderer>(), Full);
}

void SpriteRenderScaleAdapt::AdaptSpriteRender(const Ref<SpriteRenderer>& renderer, SpriteFillModel model)
{
    if (!Viewport || !renderer || !renderer->sprite || !renderer->sprite->GetTexture())
        return;
    // The orthographic size is half the view's height: 5 with an aspect of 1.6 gives a view of 16
    // by 10.
    const Vector2 view = 2 * Viewport->orthographicSize * Vector2(Viewport->Aspect(), 1);
    const int axis = AxisToFit(model, renderer->sprite->GetTexture()->Size(), view);
    // World bounds already contain the current scale, so the factor below corrects that scale, and
    // a repeated run changes next to nothing.
    const float size = renderer->WorldBounds().Size()[axis];
    if (size == 0)
        return;
    Transform& transform = *renderer->GetTransform();
    transform.SetLocalScale(transform.LocalScale() * (view[axis] / size));
}

} // namespace vandrel
