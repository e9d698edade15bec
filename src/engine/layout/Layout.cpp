/*
 * Decides which layout controllers run, in what order and how often. Update and RebuildNow both go
 * through Settle, which repeats RunPass until no candidate needs layout or the passes run out.
 * RunPass climbs from each controller in need to the topmost group that places it, and RebuildTree
 * then arranges everything from there down. Measure gathers the sizes that one object asks for,
 * while MarkDirty carries a change up to the groups that measure the object.
 */
#include "engine/layout/Layout.h"

#include "engine/layout/LayoutController.h"
#include "engine/reflect/TypeBuilder.h"

#include <set>

namespace vandrel {
namespace {

// A fitter inside a group changes what the group has just measured, so layout repeats until nothing moves.
constexpr int kMostPasses = 10;

using Controllers = std::vector<Ref<LayoutController>>;

// The one that sizes the rectangle comes before the one that arranges its children.
Controllers ControllersOn(const Transform& transform)
{
    Controllers controllers = transform.GetSceneObject()->GetComponents<LayoutController>();
    std::erase_if(controllers, [](const auto& controller) { return !controller->IsActiveAndEnabled(); });
    // False sorts before true, so a group ends up last. HasGroup and MeasurerOf rely on that when
    // they look only at `back()`.
    std::ranges::stable_sort(controllers, {}, [](const auto& controller) { return controller->ArrangesChildren(); });
    return controllers;
}

bool HasGroup(const Transform& transform)
{
    const Controllers controllers = ControllersOn(transform);
    return !controllers.empty() && controllers.back()->ArrangesChildren();
}

// Empty unless a group on the parent places the transform.
Ref<Transform> PlacerOf(const Transform& transform)
{
    return transform.Parent() && HasGroup(*transform.Parent()) ? transform.Parent() : nullptr;
}

// Empty unless a group on the parent asks for the transform's sizes.
Ref<Transform> MeasurerOf(const Transform& transform)
{
    const Ref<Transform> placer = PlacerOf(transform);
    return placer && ControllersOn(*placer).back()->MeasuresChildren() ? placer : nullptr;
}

int DepthOf(const Transform& transform)
{
    return transform.Parent() ? 1 + DepthOf(*transform.Parent()) : 0;
}

void CollectTree(const Transform& root, Controllers& tree)
{
    // Adding an object's controllers before those of its children makes RebuildTree work from the
    // top down.
    std::ranges::copy(ControllersOn(root), std::back_inserter(tree));
    // Without a group here, nothing places the children from above, so each of them is the root of
    // its own tree.
    if (!HasGroup(root))
        return;
    for (const Ref<Transform>& child : root.Children())
        CollectTree(*child, tree);
}

void RebuildTree(const Transform& root)
{
    Controllers tree;
    CollectTree(root, tree);
    // Cleaning comes before arranging, so the sizes on record are the old ones. A rectangle
    // resized below then differs from the record, and its controller asks for another pass.
    for (const Ref<LayoutController>& controller : tree)
        controller->MarkClean();
    // The whole tree gets its widths before any height, since a height may depend on a width.
    for (const int axis : {kHorizontal, kVertical}) {
        for (const Ref<LayoutController>& controller : tree) {
            if (controller)
                Guarded([&] { controller->Arrange(axis); });
        }
    }
}

// Rebuilds, from the top down, each tree that holds a candidate in need. No tree reaches above `limit`.
bool RunPass(const Controllers& candidates, const Transform* limit)
{
    // The set keeps a root once, however many controllers lead to it, and puts shallow roots
    // first. The instance id orders roots of equal depth.
    std::set<std::tuple<int, int, Ref<Transform>>> roots;
    for (const Ref<LayoutController>& controller : candidates) {
        if (!controller || !controller->IsActiveAndEnabled() || !controller->NeedsLayout())
            continue;
        Ref<Transform> root = controller->GetTransform();
        while (root != limit && PlacerOf(*root))
            root = root->Parent();
        roots.emplace(DepthOf(*root), root->InstanceId(), root);
    }
    for (const auto& [depth, id, root] : roots) {
        if (root)
            RebuildTree(*root);
    }
    return !roots.empty();
}

void Settle(const Controllers& candidates, const Transform* limit)
{
    // The limit keeps controllers that go on changing each other's sizes from looping forever.
    // Those still in need are found again by the next Update.
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (!RunPass(candidates, limit))
            return;
    }
}

// One of the three sizes, as the sources bid for it.
struct Bidding {
    // A negative size is no bid. Pairs compare by priority first, so 50 at priority 1 beats 80 at
    // priority 0.
    void Offer(float size, int priority)
    {
        if (size >= 0)
            best = std::max(best, std::pair(priority, size));
    }

    // Starts at the lowest priority, so that without any bid the size is 0.
    std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
};

} // namespace

void Layout::Describe(TypeBuilder<Layout>& type)
{
    type.ForScripts()
        .Function("RebuildNow", &RebuildNow)
        .Function("PreferredWidth", [](UiRect& rect) { return Measure(rect, kHorizontal).preferred; })
        .Function("PreferredHeight", [](UiRect& rect) { return Measure(rect, kVertical).preferred; });
}

LayoutSizes Layout::Measure(const UiRect& rect, int axis)
{
    Bidding min, preferred, flexible;
    for (const Ref<Component>& component : rect.GetSceneObject()->Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.Get());
        if (!source || !component->IsActiveAndEnabled())
            continue;
        const LayoutSizes sizes = source->MeasureLayout(axis);
        min.Offer(sizes.min, source->LayoutPriority());
        preferred.Offer(sizes.preferred, source->LayoutPriority());
        flexible.Offer(sizes.flexible, source->LayoutPriority());
    }
    // A preferred size below the minimum is raised to it: 120 and 100 become 120 and 120.
    return {min.best.second, std::max(min.best.second, preferred.best.second), flexible.best.second};
}

void Layout::MarkDirty(const Component& component)
{
    // Marks the object's own controllers, then climbs only while the parent's group measures its
    // children. Other groups notice a child's new size through Watch.
    for (Ref<Transform> step = component.GetTransform(); step; step = MeasurerOf(*step)) {
        for (const Ref<LayoutController>& controller : ControllersOn(*step))
            controller->MarkDirty();
    }
}

void Layout::RebuildNow(UiRect& rect)
{
    // Marking makes this rectangle's own controllers run even if nothing has changed. Groups above
    // that measure it are marked too, but wait for Update, as Settle does not climb past `rect`.
    MarkDirty(rect);
    Settle(rect.GetSceneObject()->GetComponentsInChildren<LayoutController>(), &rect);
}

void Layout::Update()
{
    // This is the live list, not a copy. RunPass finishes walking it before it arranges anything,
    // so a controller that is enabled or disabled while arranging does not disturb the walk.
    Settle(LayoutController::Enabled(), nullptr);
}

} // namespace vandrel
