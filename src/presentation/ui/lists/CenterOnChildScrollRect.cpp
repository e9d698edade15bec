/*
 * Snaps a scroll view's content so that one child sits at the centre or an edge, and scales the
 * children around it. InitScrollRect must run first: it turns the layout into a list of content
 * positions, one for each snap. A drag clears the centred index, picks the nearest position as it
 * moves and scales children by where they are; its end tweens the content to that position and
 * tells the script. MoveByIndex takes the same path through SnapToTarget, without calling the
 * script.
 */
#include "presentation/ui/lists/CenterOnChildScrollRect.h"

#include "engine/layout/GridLayoutGroup.h"
#include "engine/layout/LinearLayoutGroup.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {
namespace {

void PlaceOnAxis(Transform& transform, int axis, float coordinate)
{
    // Read anew at each step of a tween, so that movement on the other axes is kept.
    Vector3 position = transform.LocalPosition();
    position[axis] = coordinate;
    transform.SetLocalPosition(position);
}

Ref<Tween> TweenOnAxis(Ref<Transform> transform, int axis, float to, float seconds)
{
    return Tween::Start(transform, seconds, [=] {
        const float from = transform->LocalPosition()[axis];
        return [=](float share) { PlaceOnAxis(*transform, axis, glm::mix(from, to, share)); };
    });
}

float ItemsBetween(int a, int b)
{
    return std::abs(static_cast<float>(a) - static_cast<float>(b));
}

} // namespace

void CenterOnChildScrollRect::Describe(TypeBuilder<CenterOnChildScrollRect>& type)
{
    using List = CenterOnChildScrollRect;
    Types::RegisterEnum<ScrollDir>({{"Horizontal", ScrollDir::Horizontal}, {"Vertical", ScrollDir::Vertical}},
                                   Access::Scripts);
    type.NotGlobal()
        .ForBoth()
        .Field("Dir", &List::Dir)
        .Field("ToCenterTime", &List::ToCenterTime)
        .Field("ToScaleTime", &List::ToScaleTime)
        .Field("isReduceDown", &List::isReduceDown)
        .Field("CenterScale", &List::CenterScale)
        .Field("UnCenterScale", &List::UnCenterScale)
        .Field("reduceScale", &List::reduceScale)
        .Field("needOffset", &List::needOffset)
        .Field("maxPosX", &List::maxPosX)
        .Field("alignPos", &List::alignPos)
        .Field("alignOne", &List::alignOne);
    type.ForScripts()
        .Property("CurCenterChildItem", &List::CurCenterChildItem)
        .Method("InitScrollRect", &List::InitScrollRect)
        .Method("MoveByIndex", &List::MoveByIndex)
        .Method("FindClosestChildPos", &List::FindClosestChildPos)
        .Method("GetChildItemWidth", &List::GetChildItemWidth)
        .Method("GetChildItemHeight", &List::GetChildItemHeight)
        .Method("SetCellScale", &List::SetCellScale)
        .Method("SetDrugScale", &List::SetDrugScale)
        .Method("SetChildPos", &List::SetChildPos)
        .Method("OnDrugSetTransPos", &List::OnDrugSetTransPos)
        .Method("OnBeginDrag", &List::OnBeginDrag)
        .Method("OnDrag", &List::OnDrag)
        .Method("OnEndDrag", &List::OnEndDrag);
}

void CenterOnChildScrollRect::InitScrollRect(ScriptFunction luaFunc)
{
    _scrollView = GetComponent<ScrollView>();
    if (!_scrollView)
        return Log::Error("ScrollRect is null");

    _content = _scrollView->content;
    const Ref<LayoutGroup> group = _content ? _content->GetComponent<LayoutGroup>() : nullptr;
    if (!group)
        Log::Error("LayoutGroup component is null");
    // Other movement types would pull the content back into bounds, away from snap positions that
    // leave empty space beside the first or last child.
    _scrollView->movementType = ScrollView::MovementType::Unrestricted;
    AddSnapPositions(group);
    selectFun = std::move(luaFunc);
    // Set last, so that drags get through only when the positions and the callback are in place.
    is_Awake = true;
}

void CenterOnChildScrollRect::MoveByIndex(int index, bool isAni)
{
    // The index counts snap positions. A bad one throws before the target or the centred index
    // changes.
    _targetPos = _childrenPos[CheckIndex(index, _childrenPos.size())];
    _curCenterChildIndex = index;
    SnapToTarget(isAni);
}

Ref<SceneObject> CenterOnChildScrollRect::CurCenterChildItem() const
{
    // The index is -1 before the first move, and from the start of a drag until its next event.
    if (!_content || _curCenterChildIndex < 0 || _curCenterChildIndex >= _content->ChildCount())
        return nullptr;
    return _content->GetChild(_curCenterChildIndex)->GetSceneObject();
}

std::pair<float, int> CenterOnChildScrollRect::FindClosestChildPos(float currentPos) const
{
    std::pair closest(0.f, -1);
    float least = INFINITY;
    for (const float position : _childrenPos) {
        const float distance = std::abs(position - currentPos);
        // Stops at the first position that is no nearer, which relies on the positions running in
        // one direction. From -120, the positions 200, 90, -20, -130, -240 give (-130, 3); on a
        // tie the earlier one stays.
        if (distance >= least)
            break;
        least = distance;
        closest = {position, closest.second + 1};
    }
    return closest;
}

void CenterOnChildScrollRect::SetCellScale(bool isAni)
{
    // Completing a tween may run a script, so any child may have gone by its turn.
    const std::vector<Ref<Transform>> children = Children();
    for (int i = 0; i < std::ssize(children); ++i) {
        const Ref<Transform>& child = children[i];
        Tween::KillAll(child, /* complete = */ true);
        if (!child)
            continue;

        float scale = CenterScale;
        if (i != _curCenterChildIndex) {
            const bool hasTwoLevels = isAni && !isReduceDown;
            // With the default scales, a child two items away gets 1 - 0.1 * 2 = 0.8. The absolute
            // value keeps far children from being mirrored: at 12 items, -0.2 becomes 0.2. Two
            // levels are used only for animated changes.
            scale = hasTwoLevels ? UnCenterScale : std::abs(ScaleAtDistance(ItemsBetween(i, _curCenterChildIndex)));
        }
        if (isAni)
            Tween::Scale(*child, Vector3(scale), ToScaleTime);
        else
            child->SetLocalScale(Vector3(scale));

        if (const Ref<UiRect> part = ShiftedPartOf(*child))
            SetChildPos(*part, i, _curCenterChildIndex, isAni);
    }
}

void CenterOnChildScrollRect::SetDrugScale()
{
    const std::vector<Ref<Transform>> children = Children();
    for (int i = 0; i < std::ssize(children); ++i) {
        // Distances count in the child's own size, so one without a size keeps its scale.
        const Ref<UiRect> child = children[i]->GetUiRect();
        if (!child || child->Size()[Axis()] <= 0)
            continue;
        const float scale = ScaleWhileDragged(*child);
        child->SetLocalScale(Vector3(scale));
        if (const Ref<UiRect> part = ShiftedPartOf(*child))
            OnDrugSetTransPos(*part, i, scale);
    }
}

void CenterOnChildScrollRect::SetChildPos(UiRect& trans, int index, int curCenterPos, bool isAin)
{
    if (!alignPos)
        return;
    // Hides the children on one side of the centred one: later ones with alignOne, earlier ones
    // without. The centred child itself stays visible.
    const bool isHidden = alignOne ? index > curCenterPos : index < curCenterPos;
    trans.SetLocalScale(Vector3(isHidden ? 0 : 1));

    // Odd and even children go to opposite sides. With the defaults and child 0 centred, child 1
    // goes to -266 * 0.9 = -239.4 and child 2 to 266 * 0.8 = 212.8.
    const float x = SidewaysShift(index, ScaleAtDistance(ItemsBetween(index, curCenterPos)));
    Tween::KillAll(&trans);
    if (isAin)
        TweenOnAxis(&trans, kHorizontal, x, ToCenterTime);
    else
        trans.SetAnchoredPosition({x, trans.AnchoredPosition().y});
}

void CenterOnChildScrollRect::OnDrugSetTransPos(UiRect& trans, int index, float scale)
{
    if (!alignPos)
        return;
    // Shows again the parts that SetChildPos hid, since a drag can bring their children into view.
    trans.SetLocalScale(Vector3(1));
    trans.SetAnchoredPosition({SidewaysShift(index, scale), trans.AnchoredPosition().y});
}

void CenterOnChildScrollRect::OnBeginDrag(PointerEventData&)
{
    if (!is_Awake)
        return;
    // A snap still running would fight the drag over the content's position.
    Tween::KillAll(_content);
    _curCenterChildIndex = -1;
}

void CenterOnChildScrollRect::OnDrag(PointerEventData&)
{
    if (!is_Awake || !_content)
        return;
    PickNearestChild();
    SetDrugScale();
}

void CenterOnChildScrollRect::OnEndDrag(PointerEventData&)
{
    if (!is_Awake || !_content)
        return;
    PickNearestChild();
    SnapToTarget(/* isAni = */ true);
    // Called when the snap starts, not when it arrives. CurCenterChildItem already gives the new
    // child, and the index is -1 if there are no snap positions.
    selectFun(_curCenterChildIndex);
}

float CenterOnChildScrollRect::ChildSize(int index, int axis) const
{
    if (!_content)
        throw Error("the list has no content; call InitScrollRect first");
    const Ref<UiRect> child = _content->GetChild(index)->GetUiRect();
    return child ? child->Size()[axis] * child->LocalScale()[axis] : 0;
}

float CenterOnChildScrollRect::Spacing() const
{
    if (const Ref<LinearLayoutGroup> row = _content->GetComponent<LinearLayoutGroup>())
        return row->Spacing();
    const Ref<GridLayoutGroup> grid = _content->GetComponent<GridLayoutGroup>();
    return grid ? grid->Spacing()[Axis()] : 0;
}

std::vector<Ref<Transform>> CenterOnChildScrollRect::Children() const
{
    return _content ? _content->Children() : std::vector<Ref<Transform>>();
}

void CenterOnChildScrollRect::AddSnapPositions(const Ref<LayoutGroup>& group)
{
    const bool isVertical = Dir == ScrollDir::Vertical;
    // A grid serves either direction, while a row or column must match Dir. A mismatch is logged
    // and adds no positions.
    if (const Ref<GridLayoutGroup> grid = Cast<GridLayoutGroup>(group))
        AddGridPositions(grid->CellSize()[Axis()]);
    else if (isVertical ? bool(Cast<VerticalLayoutGroup>(group)) : bool(Cast<HorizontalLayoutGroup>(group)))
        AddRowPositions();
    else if (isVertical)
        Log::Error("Vertical ScrollView is using HorizontalLayoutGroup");
    else
        Log::Error("Horizontal ScrollView is using VerticalLayoutGroup");
}

void CenterOnChildScrollRect::AddRowPositions()
{
    if (_content->ChildCount() == 0)
        return;
    // Negative when the child is smaller than the view. For a child of 100 in a horizontal view of
    // 500 it is -400, so the first position is 200 when centred, 400 with alignOne and 0 with
    // alignPos alone.
    const float excess = ChildSize(0, Axis()) - ViewSize();
    float distance = !alignPos ? excess / 2 : alignOne ? excess : 0;
    _childrenPos.push_back(Onward() * distance);
    // Each step runs from centre to centre, half of both neighbours' sizes. Three children of 100
    // with a spacing of 10, centred in a horizontal view of 500, snap at 200, 90 and -10.
    for (int i = 1; i < _content->ChildCount(); ++i) {
        if (!_content->GetChild(i)->GetSceneObject()->IsActiveSelf())
            continue;
        // Only the first gap counts. Existing screens are laid out around that.
        distance += (ChildSize(i, Axis()) + ChildSize(i - 1, Axis())) / 2 + (i == 1 ? Spacing() : 0);
        _childrenPos.push_back(Onward() * distance);
    }
}

void CenterOnChildScrollRect::AddGridPositions(float cellSize)
{
    // Grid positions are centred whatever alignPos says, and each child takes a full step along
    // the axis, as in a grid of a single line.
    float distance = (cellSize - ViewSize()) / 2;
    for (int i = 0; i < _content->ChildCount(); ++i, distance += cellSize + Spacing())
        _childrenPos.push_back(Onward() * distance);
}

void CenterOnChildScrollRect::PickNearestChild()
{
    std::tie(_targetPos, _curCenterChildIndex) = FindClosestChildPos(_content->LocalPosition()[Axis()]);
}

void CenterOnChildScrollRect::SnapToTarget(bool isAni)
{
    // Leftover scroll speed would carry the content off its target, and an earlier snap would pull
    // it towards the old one.
    _scrollView->StopMovement();
    if (snapTween)
        snapTween->Kill();
    if (isAni)
        snapTween = TweenOnAxis(&*_content, Axis(), _targetPos, ToCenterTime);
    else
        PlaceOnAxis(*_content, Axis(), _targetPos);
    SetCellScale(isAni);
}

float CenterOnChildScrollRect::ScaleWhileDragged(const UiRect& child) const
{
    const float size = child.Size()[Axis()];
    float offset = (child.AnchoredPosition() + _content->AnchoredPosition())[Axis()];
    // Moves the zero point from the view's centre to the edge in use. For a child of 100 in a view
    // of 500, an offset of -200 with alignOne becomes 0, which gives the full scale.
    if (alignPos)
        offset += (alignOne ? ViewSize() - size : size - ViewSize()) / 2;

    // Adds one spacing for each whole child size of distance. At an offset of 220, with a size of
    // 100 and a spacing of 10, that is 220 + 2 * 10 = 240, or 2.4 items: a scale of 0.76 with
    // isReduceDown and the default scales, otherwise UnCenterScale, as 240 is more than half the
    // size.
    const float distance = std::abs(offset) + std::floor(std::abs(offset) / size) * Spacing();
    if (isReduceDown)
        return std::abs(ScaleAtDistance(distance / size));
    return distance > size / 2 ? UnCenterScale : CenterScale;
}

Ref<UiRect> CenterOnChildScrollRect::ShiftedPartOf(Transform& child) const
{
    // Null when needOffset is off or the child has no "_move", and the callers then skip the
    // shift.
    const Ref<Transform> part = needOffset ? child.Find("_move") : nullptr;
    return part ? part->GetUiRect() : nullptr;
}

} // namespace vandrel
