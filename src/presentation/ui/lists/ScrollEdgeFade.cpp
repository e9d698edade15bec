/*
 * Sets the alpha of the items under a scroll view's content from how far they reach into the fade
 * zone at the viewport's top or bottom. OnStart finds the parts, settles the layout, measures the
 * viewport and subscribes to scrolling; from then on scrolling, a new size or an added item runs
 * UpdateFadeEffect. The zone's height is kept from the last UpdateViewportSize, so a script that
 * changes fadeStartEdge must call that before UpdateFadeEffect.
 */
#include "presentation/ui/lists/ScrollEdgeFade.h"

#include "engine/layout/Layout.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"

namespace vandrel {
namespace {

constexpr float kLeastViewportHeight = 10;

struct WorldSpan {
    explicit WorldSpan(const UiRect& rect)
    {
        const auto corners = rect.WorldCorners();
        bottom = corners[0].y;
        top = corners[1].y;
    }

    float bottom, top;
};

} // namespace

void ScrollEdgeFade::Describe(TypeBuilder<ScrollEdgeFade>& type)
{
    type.NotGlobal()
        .ForBoth()
        .Field("fadeStartEdge", &ScrollEdgeFade::fadeStartEdge)
        .Field("offsetPixels", &ScrollEdgeFade::offsetPixels)
        .Field("fadeStrength", &ScrollEdgeFade::fadeStrength);
    type.ForScripts()
        .Method("AddNewItem", &ScrollEdgeFade::AddNewItem)
        .Method("InitializeCanvasGroups", &ScrollEdgeFade::InitializeCanvasGroups)
        .Method("UpdateViewportSize", &ScrollEdgeFade::UpdateViewportSize)
        .Method("UpdateFadeEffect", &ScrollEdgeFade::UpdateFadeEffect);
}

void ScrollEdgeFade::AddNewItem(SceneObject& item)
{
    // An item may be added before OnStart has found the content. Its first fade is then left to
    // OnStart, as the viewport has not been measured yet.
    FindParts();
    item.GetTransform()->SetParent(content);
    item.GetOrAddComponent<CanvasGroup>();
    UpdateFadeEffect();
}

void ScrollEdgeFade::InitializeCanvasGroups()
{
    if (!content)
        return;
    for (const Ref<Transform>& item : content->Children())
        item->GetSceneObject()->GetOrAddComponent<CanvasGroup>();
}

void ScrollEdgeFade::UpdateViewportSize()
{
    if (!viewport)
        return;
    viewportHeight = viewport->Size().y;
    fadeHeight = viewportHeight * fadeStartEdge;
}

void ScrollEdgeFade::UpdateFadeEffect()
{
    if (!viewport || !content || viewportHeight < kLeastViewportHeight)
        return;
    const WorldSpan view(*viewport);
    for (const Ref<Transform>& item : content->Children()) {
        const Ref<CanvasGroup> group = item->GetComponent<CanvasGroup>();
        if (!group || !item->GetUiRect())
            continue;
        const WorldSpan span(*item->GetUiRect());
        const float intoTop = span.top + offsetPixels - view.top;
        const float intoBottom = view.bottom - (span.bottom - offsetPixels);
        // The top wins when an item reaches into both edges.
        group->alpha = AlphaAt(intoTop >= 0 ? intoTop : intoBottom);
    }
}

void ScrollEdgeFade::OnStart()
{
    FindParts();
    Layout::Update();
    InitializeCanvasGroups();
    UpdateViewportSize();
    GetComponent<ScrollView>()->onValueChanged.Add(this, [this](Vector2) { UpdateFadeEffect(); });
    UpdateFadeEffect();
}

void ScrollEdgeFade::OnRectSizeChanged()
{
    UpdateViewportSize();
    UpdateFadeEffect();
}

void ScrollEdgeFade::FindParts()
{
    const Ref<ScrollView> view = GetComponent<ScrollView>();
    if (!view || !view->content)
        throw Error("the edge fade of {} needs a ScrollView with a content", Name());
    viewport = view->Viewport();
    content = view->content;
}

float ScrollEdgeFade::AlphaAt(float depthInEdge) const
{
    if (depthInEdge <= 0)
        return 1;
    // With a viewport 400 high and a share of 0.15 the zone is 60. At an exponent of 2, a depth of
    // 30 gives (1 - 0.5)^2 = 0.25, and 60 or more gives 0. Without a zone an item vanishes as soon
    // as it goes in.
    return fadeHeight > 0 ? std::pow(Clamp01(1 - depthInEdge / fadeHeight), fadeStrength) : 0;
}

} // namespace vandrel
