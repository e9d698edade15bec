// A snapping list: when a drag of its scroll view ends, the nearest child moves to the centre, larger than the others.
#pragma once

#include "engine/layout/LayoutGroup.h"
#include "engine/script/ScriptReference.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/ScrollView.h"

namespace vandrel {

enum class ScrollDir { Horizontal, Vertical };

class CenterOnChildScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    static void Describe(TypeBuilder<CenterOnChildScrollRect>& type);

    // Call it once the children are laid out; drags are ignored until then. A second call appends its positions.
    // `luaFunc` hears the centred index at the end of every drag.
    void InitScrollRect(ScriptFunction luaFunc);

    // Throws for an index that has no snap position.
    void MoveByIndex(int index, bool isAni);
    Ref<SceneObject> CurCenterChildItem() const;

    // The first snap position that is nearer than the next, and its index; (0, -1) when there is none.
    std::pair<float, int> FindClosestChildPos(float currentPos) const;

    // As scaled now.
    float GetChildItemWidth(int index) const { return ChildSize(index, kHorizontal); }
    float GetChildItemHeight(int index) const { return ChildSize(index, kVertical); }

    // Scale the children: by their index's distance from the centred one, and by where a drag has taken them.
    void SetCellScale(bool isAni);
    void SetDrugScale();

    // Shift a child's "_move" sideways, to go with each of the two above.
    void SetChildPos(UiRect& trans, int index, int curCenterPos, bool isAin);
    void OnDrugSetTransPos(UiRect& trans, int index, float scale);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

    ScrollDir Dir = ScrollDir::Horizontal;
    float ToCenterTime = 0.5f;
    float ToScaleTime = 0.5f;
    bool isReduceDown = false; // the scale falls off with the distance, in place of having two levels
    float CenterScale = 1;
    float UnCenterScale = 0.9f;
    float reduceScale = 0.1f; // for each item of distance
    bool needOffset = false;  // with alignPos: shifts each child's "_move"
    float maxPosX = -266;
    bool alignPos = false; // children snap to the view's leading edge, in place of its centre
    bool alignOne = false; // with alignPos: to the opposite edge

private:
    void OnDestroy() override { selectFun = {}; }

    int Axis() const { return Dir == ScrollDir::Vertical ? kVertical : kHorizontal; }

    // Which way the content moves to bring later children into view.
    float Onward() const { return Dir == ScrollDir::Vertical ? 1 : -1; }

    float ViewSize() const { return _scrollView->GetUiRect()->Size()[Axis()]; }
    float ChildSize(int index, int axis) const;
    float Spacing() const;
    std::vector<Ref<Transform>> Children() const;

    void AddSnapPositions(const Ref<LayoutGroup>& group);
    void AddRowPositions();
    void AddGridPositions(float cellSize);

    void PickNearestChild();
    void SnapToTarget(bool isAni);
    float ScaleAtDistance(float items) const { return CenterScale - reduceScale * items; }
    float ScaleWhileDragged(const UiRect& child) const;
    Ref<UiRect> ShiftedPartOf(Transform& child) const;
    float SidewaysShift(int index, float scale) const { return maxPosX * (index % 2 != 0 ? scale : -scale); }

    Ref<ScrollView> _scrollView;
    Ref<UiRect> _content;
    std::vector<float> _childrenPos; // the content's local position on the axis
    float _targetPos = 0;
    int _curCenterChildIndex = -1;
    bool is_Awake = false;
    ScriptFunction selectFun;
    Ref<Tween> snapTween;
};

} // namespace vandrel
