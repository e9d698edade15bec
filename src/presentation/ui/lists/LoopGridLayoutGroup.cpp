/*
 * Shows a long run of data with a small pool of items, by moving the row that has scrolled out at
 * one end to the other and having the script fill it again. Once isChild is set, OnUpdate starts
 * InitChildren, which lets the layout group place the pool, switches the group off and fills the
 * items. From then on scroll events reach UpdateChildren, which picks the direction and the row.
 * The moves rely on children and on realIndex, and update both before they call the script. The
 * script's fill function has to be set before the pool is filled.
 */
#include "presentation/ui/lists/LoopGridLayoutGroup.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace vandrel {

void LoopGridLayoutGroup::Describe(TypeBuilder<LoopGridLayoutGroup>& type)
{
    using Grid = LoopGridLayoutGroup;
    type.NotGlobal()
        .ForBoth()
        .Field("minAmount", &Grid::minAmount)
        .Field("amount", &Grid::amount)
        .Field("isChild", &Grid::isChild)
        .Field("item", &Grid::item);
    type.ForScripts()
        .Field("onUpdateItem", &Grid::onUpdateItem)
        .Field("updateChildrenCallback", &Grid::updateChildrenCallback)
        .Method("AddUpdate", &Grid::AddUpdate)
        .Method("GetContentChild", &Grid::GetContentChild)
        .Method("UpdateChildren", &Grid::UpdateChildren)
        .Method("ScrollCallback", &Grid::ScrollCallback)
        .Method("UpdateChildrenCallback", &Grid::UpdateChildrenCallback)
        .Method("UpdateItemCallback", &Grid::UpdateItemCallback);
}

void LoopGridLayoutGroup::UpdateChildren()
{
    if (!hasInit || !grid || !scrollRect || GetTransform()->ChildCount() < minAmount)
        return;
    std::erase_if(children, [](const Ref<UiRect>& child) { return !child; });

    const Vector2 position = GetUiRect()->AnchoredPosition();
    // The start position is replaced on every call that gets here, so the direction is that since
    // the previous one. No vertical change counts as up.
    const bool movedUp = position.y >= std::exchange(startPosition, position).y;
    if (!HasFixedColumns() || children.empty())
        return;
    // The first child shows index realIndex - children.size() + 1. With 12 children and realIndex
    // 11 that is 0, so 11 >= 12 fails and no row goes back to the top; with realIndex 14 it is 3,
    // and one can.
    if (movedUp && realIndex + 1 < amount && HasFirstRowLeft())
        MoveFirstRowToEnd();
    else if (!movedUp && realIndex >= std::ssize(children) && HasLastRowLeft())
        MoveLastRowToStart();
}

void LoopGridLayoutGroup::UpdateChildrenCallback(int index, const Ref<Transform>& trans)
{
    if (updateChildrenCallback)
        updateChildrenCallback(index, trans);
}

void LoopGridLayoutGroup::UpdateItemCallback(int index, Transform& trans)
{
    const Ref<Transform> child = trans.Find("_id");
    const Ref<Text> label = child ? child->GetComponent<Text>() : nullptr;
    if (!label)
        throw Error("{} has no label named _id", trans.Name());
    label->SetText(std::to_string(index));
}

void LoopGridLayoutGroup::OnStart()
{
    getChildAct.Add(this, [this] { GetContentChild(); });
}

void LoopGridLayoutGroup::OnUpdate()
{
    if (!isChild)
        return;
    getChildAct();
    // The handler goes after its first run, so isChild may stay set without starting the grid
    // again in each frame.
    getChildAct.RemoveOwner(this);
}

Routine LoopGridLayoutGroup::InitChildren()
{
    co_await NextFrame();
    if (hasInit)
        RestoreLayout();
    else
        TakeOverLayout();
    FillPool();
    if (IsAlive())
        DropUnusedLines();
}

void LoopGridLayoutGroup::FindParts()
{
    const Ref<Transform> viewport = GetTransform()->Parent();
    scrollRect = viewport && viewport->Parent() ? viewport->Parent()->GetComponent<ScrollView>() : nullptr;
    grid = GetComponent<GridLayoutGroup>();
    if (!scrollRect || !grid || !item)
        throw Error("the recycling grid {} needs an item, a GridLayoutGroup, and a ScrollView on its grandparent",
                    GetTransform()->Path());
}

void LoopGridLayoutGroup::TakeOverLayout()
{
    FindParts();
    // The group must place the pool before it is switched off, since the positions recorded below
    // are those that a later restart returns to.
    Layout::Update();
    grid->SetEnabled(false);
    if (const Ref<ContentSizeFitter> fitter = GetComponent<ContentSizeFitter>())
        fitter->SetEnabled(false);
    scrollRect->onValueChanged.Add(this, [this](Vector2 data) { ScrollCallback(data); });

    UiRect& content = *GetUiRect();
    gridLayoutPos = content.AnchoredPosition();
    gridLayoutSize = content.SizeDelta();
    CollectChildren();
    for (const Ref<UiRect>& child : children) {
        childsAnchoredPosition[child] = child->AnchoredPosition();
        childsSiblingIndex.emplace_back(child, child->SiblingIndex());
    }

    // The padding stands in for the spacing, and only whole rows count. Existing screens are laid out around both.
    const Vector2 padding(grid->Padding().left, grid->Padding().top);
    content.SetSizeDelta((item->Size() + padding) * Vector2(LineLength(), amount / LineLength()) + padding);
}

void LoopGridLayoutGroup::RestoreLayout()
{
    GetUiRect()->SetAnchoredPosition(gridLayoutPos);
    GetUiRect()->SetSizeDelta(gridLayoutSize);
    // The indexes were recorded in ascending order, so each child goes straight to its final place
    // and the later ones no longer shift it.
    for (const auto& [child, index] : childsSiblingIndex) {
        if (child)
            child->SetSiblingIndex(index);
    }
    CollectChildren();
    for (const Ref<UiRect>& child : children) {
        if (const auto known = childsAnchoredPosition.find(child); known != childsAnchoredPosition.end())
            child->SetAnchoredPosition(known->second);
        else
            Log::Error("childsAnchoredPosition no contain {}", child->Name());
    }
}

// Here and in the moves below, the script may destroy any item, or the grid, while it fills one.
void LoopGridLayoutGroup::FillPool()
{
    // A copy, because a script that scrolls the view while it fills an item can change children
    // under the loop.
    const std::vector<Ref<UiRect>> pool = children;
    const int count = static_cast<int>(pool.size());
    startPosition = GetUiRect()->AnchoredPosition();
    realIndex = count - 1;
    hasInit = true;

    for (int i = 0; i < count; ++i) {
        if (!pool[i])
            continue;
        pool[i]->GetSceneObject()->SetActive(true);
        // Every living item is filled, even with an index past the data; those within minAmount
        // are hidden only in the next loop.
        onUpdateItem(i, pool[i]);
    }
    for (int i = 0; i < std::min(minAmount, count); ++i) {
        if (pool[i])
            pool[i]->GetSceneObject()->SetActive(i < amount);
    }
}

void LoopGridLayoutGroup::DropUnusedLines()
{
    // With minAmount 12, amount 5 and 3 to a line, 7 / 3 gives 2 whole lines to take off. The
    // wider type keeps the difference from overflowing.
    const int64_t lines = (int64_t{minAmount} - amount) / LineLength();
    if (lines <= 0)
        return;
    const int axis = HasFixedColumns() ? kVertical : kHorizontal;
    Vector2 size = GetUiRect()->SizeDelta();
    size[axis] -= static_cast<float>(lines) * Pitch()[axis];
    GetUiRect()->SetSizeDelta(size);
}

// In the scroll view's space, not the world's: the cell's size is added to it, and a canvas may have any scale.
float LoopGridLayoutGroup::HeightInView(Vector2 point) const
{
    return scrollRect->GetTransform()->PointToLocal(GetTransform()->PointToWorld({point, 0})).y;
}

// The margin of both tests is the cell's width.
bool LoopGridLayoutGroup::HasFirstRowLeft() const
{
    const Vector2 cell = grid->CellSize();
    return HeightInView(children.front()->AnchoredPosition() - Vector2(0, cell.y)) >= cell.x;
}

bool LoopGridLayoutGroup::HasLastRowLeft() const
{
    // For a view 400 high, a spacing of 10 and cells 100 wide, the row may move once its position
    // is below -410 + 100 = -310.
    const float bottom = -(scrollRect->GetUiRect()->Size().y + grid->Spacing().y);
    return HeightInView(children.back()->AnchoredPosition()) < bottom + grid->CellSize().x;
}

void LoopGridLayoutGroup::MoveFirstRowToEnd()
{
    const float y = children.back()->AnchoredPosition().y - Pitch().y;
    const std::vector<Ref<UiRect>> row(children.begin(), children.begin() + PooledRowLength());
    for (const Ref<UiRect>& moved : row) {
        moved->SetAsLastSibling();
        moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
    }
    CollectChildren();

    // With realIndex 11, a row of 3 and 14 data, two items get 12 and 13 and the third is hidden.
    // realIndex still becomes 14, so that it stays in step with the pool.
    int index = std::exchange(realIndex, realIndex + static_cast<int>(row.size()));
    for (const Ref<UiRect>& moved : row) {
        if (++index < amount && moved)
            onUpdateItem(index, moved);
        else if (moved)
            moved->GetSceneObject()->SetActive(false);
    }
}

void LoopGridLayoutGroup::MoveLastRowToStart()
{
    const float y = children.front()->AnchoredPosition().y + Pitch().y;
    // Taken from the back, so that putting each item first in turn leaves the row in its old
    // order.
    const std::vector<Ref<UiRect>> row(children.rbegin(), children.rbegin() + PooledRowLength());
    // The index just before the first child's: with realIndex 14 and 12 children it is 2, and a
    // row of 3 gets 2, 1 and 0.
    int index = realIndex - static_cast<int>(children.size());
    realIndex -= static_cast<int>(row.size());
    for (const Ref<UiRect>& moved : row) {
        moved->SetAsFirstSibling();
        moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
    }
    CollectChildren();

    for (const Ref<UiRect>& moved : row) {
        if (moved) {
            moved->GetSceneObject()->SetActive(true);
            onUpdateItem(index, moved);
        }
        // Counted down for a destroyed item too, so that the others keep the index of their
        // column.
        --index;
    }
}

void LoopGridLayoutGroup::CollectChildren()
{
    children.clear();
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        if (const Ref<UiRect> rect = child->GetUiRect())
            children.push_back(rect);
    }
}

} // namespace vandrel
