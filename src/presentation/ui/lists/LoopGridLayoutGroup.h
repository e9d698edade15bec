// A recycling grid, on the content of a scroll view: the row of its pool that leaves at one end comes back at the other
// to show other data. It takes over from the content's grid layout group once that has placed the pool.
#pragma once

#include "engine/layout/GridLayoutGroup.h"
#include "engine/script/ScriptReference.h"
#include "engine/widgets/ScrollView.h"

#include <unordered_map>

namespace vandrel {

class LoopGridLayoutGroup : public Component {
public:
    static void Describe(TypeBuilder<LoopGridLayoutGroup>& type);

    // `luaFunc(index, item)` fills an item with the data of that index, counted from 0.
    void AddUpdate(ScriptFunction luaFunc) { onUpdateItem = std::move(luaFunc); }

    // A frame from now, starts or starts again from the first row.
    void GetContentChild() { StartRoutine(InitChildren()); }

    // Recycles one row at most.
    void UpdateChildren();
    void ScrollCallback(Vector2 /*data*/) { UpdateChildren(); }

    // For the grid's user to call; the grid never does. The second writes the index into the item's label "_id".
    void UpdateChildrenCallback(int index, const Ref<Transform>& trans);
    void UpdateItemCallback(int index, Transform& trans);

    int minAmount = 0;    // items in the pool
    int amount = 0;       // items of data
    bool isChild = false; // set it when the pool is there, and the grid starts
    Ref<UiRect> item;     // its size counts for the content's
    ScriptFunction onUpdateItem;
    Delegate<void(int index, Ref<Transform> item)> updateChildrenCallback;

private:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { onUpdateItem = {}; }

    Routine InitChildren();
    void FindParts();
    void TakeOverLayout();
    void RestoreLayout();
    void FillPool();
    void DropUnusedLines();

    float HeightInView(Vector2 point) const;
    bool HasFirstRowLeft() const;
    bool HasLastRowLeft() const;
    void MoveFirstRowToEnd();
    void MoveLastRowToStart();
    void CollectChildren();

    bool HasFixedColumns() const { return grid->GetConstraint() == GridLayoutGroup::Constraint::FixedColumnCount; }
    int LineLength() const { return std::max(grid->ConstraintCount(), 1); }
    int PooledRowLength() const { return std::min(LineLength(), static_cast<int>(children.size())); }
    Vector2 Pitch() const { return grid->CellSize() + grid->Spacing(); }

    Ref<GridLayoutGroup> grid;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<UiRect>> children; // in sibling order
    Vector2 startPosition;             // of the content, at the last step
    int realIndex = -1;                // of the data that the last child shows
    bool hasInit = false;

    // As the layout group left things.
    Vector2 gridLayoutSize, gridLayoutPos;
    std::unordered_map<Ref<UiRect>, Vector2> childsAnchoredPosition;
    std::vector<std::pair<Ref<UiRect>, int>> childsSiblingIndex;

    Event<> getChildAct; // raised in every frame in which isChild is set
};

} // namespace vandrel
