/*
 * Sets up the layering once through SetConfig, then renews the clipping as the frames go by. Setup
 * gives the graphics that come after the effect materials of their own, lowers the effect's
 * renderers one queue below them, and finds the viewports and the canvas. After that the frame
 * callbacks choose a viewport and GetArea passes its rectangle to graphics and renderers alike.
 * Until setup has found both a canvas and a near viewport, GetArea does nothing, and graphics
 * hidden by the setup stay hidden.
 */
#include "presentation/effects/clipping/ScrollViewItemEffectLayered.h"

#include "engine/base/Log.h"
#include "engine/events/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/ScrollView.h"
#include "presentation/effects/clipping/ClipArea.h"
#include "presentation/effects/clipping/EffectGoChildrenChangeListener.h"
#include "presentation/effects/order/CustomerSortingOrder.h"

namespace vandrel {
namespace {

Ref<SceneObject> ObjectOf(const Ref<UiRect>& rect)
{
    return rect ? rect->GetSceneObject() : nullptr;
}

} // namespace

void ScrollViewItemEffectLayered::Describe(TypeBuilder<ScrollViewItemEffectLayered>& type)
{
    type.ForFiles()
        .Field("effectRoot", &ScrollViewItemEffectLayered::effectRoot)
        .Field("nearMask", &ScrollViewItemEffectLayered::nearMask)
        .Field("farMask", &ScrollViewItemEffectLayered::farMask);
}

void ScrollViewItemEffectLayered::SetConfig(const Ref<SceneObject>& effectGo, const Ref<SceneObject>& nearMaskGo,
                                            const Ref<SceneObject>& farMaskGo)
{
    if (!effectGo)
        return Log::Error("特效层级控制组件需要确定特效控制节点为空：{0}!!!", "effectGo");
    effectRoot = effectGo;

    bool isPastEffect = false;
    CollectGraphicsOverEffect(*GetSceneObject(), isPastEffect);
    LiftGraphics();

    LayerEffect();
    effectRoot->GetOrAddComponent<EffectGoChildrenChangeListener>()->SetChangeCallback([this] { LayerEffect(); }, this);

    FindViewports(nearMaskGo, farMaskGo);
    FindCanvas();
    // CalculateArea clamps to this field, so old bounds must go before the far viewport is
    // measured, or they would limit the new ones. The scale it uses comes from FindCanvas, which
    // therefore runs earlier.
    _max3DMask = {};
    if (farMask)
        _max3DMask = CalculateArea(*farMask, _scale);
}

void ScrollViewItemEffectLayered::GetArea(const Ref<UiRect>& limitRect)
{
    if (!nearCanvas || !nearMask)
        return;
    const UiRect& rect = limitRect ? *limitRect : *nearMask;
    area = AreaOfCorners(rect);
    // The materials get their rectangle before the hidden graphics are shown, so that none appears
    // unclipped. Graphics take the plain corners, while renderers take the area that is also kept
    // within the far viewport.
    ClipGraphics();
    ShowRecorded();
    ClipRenderers(CalculateArea(rect, _scale));
}

// A scale of zero counts as one, so that the area does not shrink to a point. The lower edges take
// the greater value and the upper edges the smaller: with far bounds (1, 2, 8, 9), an area of (0,
// 3, 10, 7) becomes (1, 3, 8, 7).
Vector4 ScrollViewItemEffectLayered::CalculateArea(const UiRect& rect, Vector2 scale) const
{
    Vector4 result = AreaAroundPivot(rect, {scale.x == 0 ? 1 : scale.x, scale.y == 0 ? 1 : scale.y});
    for (int i = 0; i < result.length(); ++i) {
        const bool isLeast = i < 2;
        if (_max3DMask[i] != 0)
            result[i] = isLeast ? std::max(result[i], _max3DMask[i]) : std::min(result[i], _max3DMask[i]);
    }
    return result;
}

void ScrollViewItemEffectLayered::OnStart()
{
    SetConfig(effectRoot, ObjectOf(nearMask), ObjectOf(farMask));
}

void ScrollViewItemEffectLayered::OnUpdate()
{
    // In SetConfig, LayerEffect runs before FindCanvas has read the canvas's order, so this is
    // where the renderers receive it.
    SetSortingOrders(_renderers, _SortOrder);
    if (Input::WasButtonPressed()) {
        if (nearMask && ScreenSpace::Contains(*nearMask, Input::PointerPosition(), Camera::Main()))
            GetArea();
        else if (!std::exchange(_dragFarScrollView, true))
            _farMaskTouchPos = Input::PointerPosition();
    }
    if (Input::WasButtonReleased()) {
        _dragFarScrollView = false;
        GetArea();
    }
}

// Clips to the near viewport on ordinary frames, and to the far one while a press that began
// outside the near viewport is held and has moved. As long as such a press stays where it began,
// the last area is left as it is.
void ScrollViewItemEffectLayered::OnLateUpdate()
{
    if (!farMask || !_dragFarScrollView || !Input::IsButtonHeld())
        GetArea();
    else if (Input::PointerPosition() != _farMaskTouchPos)
        GetArea(farMask);
}

void ScrollViewItemEffectLayered::OnDestroy()
{
    if (!effectRoot)
        return;
    ShowRecorded();
    DestroyNow(effectRoot->GetComponent<EffectGoChildrenChangeListener>());
    for (const Ref<Graphic>& graphic : std::exchange(_maskableGraphicList, {}))
        if (graphic)
            graphic->SetMaterial({});
}

// Walks the hierarchy depth first with one flag for the whole walk, so maskable graphics visited
// after the effect are taken. With the children A, effect, B, it leaves out A and takes B. The
// effect's own subtree is not entered.
void ScrollViewItemEffectLayered::CollectGraphicsOverEffect(const SceneObject& object, bool& isPastEffect)
{
    for (const Ref<Transform>& child : object.GetTransform()->Children()) {
        if (child->GetSceneObject() == effectRoot)
            isPastEffect = true;
        else
            CollectGraphicsOverEffect(*child->GetSceneObject(), isPastEffect);
    }
    if (const Ref<Graphic> graphic = object.GetComponent<Graphic>(); graphic && graphic->maskable && isPastEffect)
        _maskableGraphicList.push_back(graphic);
}

void ScrollViewItemEffectLayered::LiftGraphics()
{
    if (_maskableGraphicList.empty())
        return;
    // The shader is static and so is found once for all items. A failed search leaves it empty,
    // and the next call tries again.
    if (!_customShader)
        _customShader = Shader::Find("UI/CustomShader");
    if (!_customShader)
        return Log::Info("未获取到CustomShader-UI Shader");

    // Looping over a copy keeps the loop valid even if the list changes while objects are being
    // switched off.
    for (const Ref<Graphic>& graphic : std::vector(_maskableGraphicList)) {
        if (!graphic)
            continue;
        // With a material to itself, each graphic can take a queue and a clip rectangle without
        // changing others.
        graphic->SetMaterial(MakeRef<Material>(_customShader));
        graphic->GetMaterial()->SetRenderQueue(_RenderQueue);

        // Not the item itself: it would never run again to show anything.
        const Ref<SceneObject> object = graphic->GetSceneObject();
        // An object that is already inactive is not recorded, so ShowRecorded will not switch on
        // something that was hidden for another reason.
        if (object->IsActiveSelf() && object != GetSceneObject()) {
            _recordList.push_back(graphic);
            object->SetActive(false);
        }
    }
}

// Also runs whenever the effect's direct children change, so that renderers arriving later get the
// same order and the queue 3001, and are clipped from then on.
void ScrollViewItemEffectLayered::LayerEffect()
{
    if (!effectRoot)
        return;
    _renderers = effectRoot->GetComponentsInChildren<Renderer>();
    SetSortingOrders(_renderers, _SortOrder);
    for (const Ref<Renderer>& renderer : _renderers)
        if (const Ref<Material> material = renderer->OwnMaterial())
            material->SetRenderQueue(_RenderQueue - 1);
}

// Collects viewports from the item upwards, so index 0 is the nearest. A given object wins over
// the search. With neither, the mask keeps what it held: inside a single scroll view, farMask
// stays as the template set it.
void ScrollViewItemEffectLayered::FindViewports(const Ref<SceneObject>& nearMaskGo, const Ref<SceneObject>& farMaskGo)
{
    std::vector<Ref<UiRect>> viewports;
    for (Ref<SceneObject> at = GetSceneObject(); at; at = at->Parent())
        if (const Ref<ScrollView> view = at->GetComponent<ScrollView>())
            viewports.push_back(view->Viewport());

    const auto pick = [&](Ref<UiRect>& mask, const Ref<SceneObject>& given, size_t level) {
        if (given)
            mask = given->GetUiRect();
        else if (level < viewports.size())
            mask = viewports[level];
    };
    pick(nearMask, nearMaskGo, 0);
    pick(farMask, farMaskGo, 1);
}

void ScrollViewItemEffectLayered::FindCanvas()
{
    nearCanvas = Canvas::Around(GetTransform());
    if (!nearCanvas)
        return Log::Error("UI节点不会没有画在Canvas上吧？？？");
    _SortOrder = nearCanvas->SortingOrder();

    // For a root canvas this is its local scale. That of a nested one says nothing about world units.
    _scale = nearCanvas->GetTransform()->WorldScale();
}

void ScrollViewItemEffectLayered::ClipGraphics() const
{
    for (const Ref<Graphic>& graphic : _maskableGraphicList) {
        const Ref<Material> material = graphic ? graphic->GetMaterial() : nullptr;
        if (material && !TrySetVector(*material, "_MaskClipRect", area))
            SetClipEdges(*material, area);
    }
}

void ScrollViewItemEffectLayered::ClipRenderers(Vector4 rect) const
{
    for (const Ref<Renderer>& renderer : _renderers) {
        const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
        if (material && !TrySetVector(*material, kClipRect, rect))
            SetClipEdges(*material, area);
    }
}

// The list is emptied before anything is shown, so the calls that follow on later frames find
// nothing to do.
void ScrollViewItemEffectLayered::ShowRecorded()
{
    for (const Ref<Graphic>& graphic : std::exchange(_recordList, {}))
        if (graphic)
            graphic->GetSceneObject()->SetActive(true);
}

} // namespace vandrel
