/*
 * Feeds simulated pointers, keys and scrolling to the event system and checks which objects are
 * called and in what order. The ears write their object's name and the event into one shared list,
 * and TakeHeard returns and empties it, so an expectation covers what came since the last one.
 * Raycasts are checked directly through NamesUnder, with the hits ordered from front to back.
 */
#include "engine/events/EventSystem.h"

#include "engine/events/Dispatch.h"
#include "engine/events/ScreenSpace.h"
#include "engine/events/WorldPointer.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiTest.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the fixture: what a test leaves in it would show up in the next one.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard()
{
    return std::exchange(heard, {});
}

struct Ear : Component {
    void Hear(const char* what) { heard.push_back(Name() + " " + what); }
};

// Handlers are split over several ears because an object is considered for an event by the
// interfaces it implements; attaching an ear chooses what the object competes for.
struct HoverEar : Ear, PointerEnterHandler, PointerExitHandler {
    void OnPointerEnter(PointerEventData&) override { Hear("enter"); }
    void OnPointerExit(PointerEventData&) override { Hear("exit"); }
};

struct PressEar : Ear, PointerDownHandler, PointerUpHandler, PointerClickHandler, DropHandler, ScrollHandler {
    void OnPointerDown(PointerEventData&) override { Hear("down"); }
    void OnPointerUp(PointerEventData&) override { Hear("up"); }
    void OnPointerClick(PointerEventData&) override { Hear("click"); }
    void OnDrop(PointerEventData&) override { Hear("drop"); }
    void OnScroll(PointerEventData&) override { Hear("scroll"); }
};

struct DragEar : Ear, BeginDragHandler, DragHandler, EndDragHandler {
    void OnBeginDrag(PointerEventData&) override { Hear("begin"); }
    void OnDrag(PointerEventData&) override { Hear("drag"); }
    void OnEndDrag(PointerEventData&) override { Hear("end"); }
};

struct SelectionEar : Ear, SelectHandler, DeselectHandler, MoveHandler {
    void OnSelect(EventData&) override { Hear("select"); }
    void OnDeselect(EventData&) override { Hear("deselect"); }
    void OnMove(MoveEventData& event) override { Hear(EnumName(event.direction).c_str()); }
};

struct WorldEar : Ear, WorldPointerHandler {
    void OnWorldPointerDown() override { Hear("down"); }
    void OnWorldPointerUp() override { Hear("up"); }
};

// A panel around the centre, with A at the centre and B to its right.
class EventSystemTest : public test::UiTest {
protected:
    static constexpr Vector2 kOnB{560, 640}, kOnPanel{360, 800}, kNowhere{5, 5};

    static std::vector<std::string> NamesUnder(Vector2 point)
    {
        std::vector<std::string> names;
        for (const RaycastHit& hit : EventSystem::Current()->RaycastAll(point))
            names.push_back(hit.sceneObject->Name());
        return names;
    }

    // Must be declared before a and b, which are initialized after it and look up the objects it
    // shows.
    Ref<SceneObject> panel = Show(R"({"name": "Panel", "UiRect": {"sizeDelta": [600, 600]}, "Image": {}, "children": [
        {"name": "A", "Image": {}, "children": [{"name": "Label", "Text": {}}]},
        {"name": "B", "UiRect": {"anchoredPosition": [200, 0]}, "Image": {}}]})");
    Ref<SceneObject> a = SceneObject::Find("A"), b = SceneObject::Find("B");
};

TEST_F(EventSystemTest, AClickBubblesUpAndNeedsTheReleaseOverTheSameObject)
{
    a->AddComponent<PressEar>();
    b->AddComponent<PressEar>();
    // The label lies on top of A but has no handler, so the events climb to A.
    Tap(kCentre);
    EXPECT_THAT(TakeHeard(), ElementsAre("A down", "A up", "A click"));

    Press(kCentre);
    MoveTo(kOnB);
    Release();
    InputQueue::Scroll({0, 1});
    RunFrames();
    // A gets the release though it happens over B, but no click, and B gets no drop because
    // nothing was dragged.
    EXPECT_THAT(TakeHeard(), ElementsAre("A down", "A up", "B scroll"));
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressAway)
{
    a->AddComponent<PressEar>();
    b->AddComponent<PressEar>();
    panel->AddComponent<DragEar>();
    Press(kCentre);
    MoveTo(kCentre + Vector2(9, 0));
    EXPECT_THAT(TakeHeard(), ElementsAre("A down"));
    MoveTo(kOnB);
    RunFrames(3);
    Release();
    // The panel takes over the drag, so A is released without a click. Three further frames
    // without movement bring no second drag, and the drop comes before the end.
    EXPECT_THAT(TakeHeard(), ElementsAre("Panel begin", "A up", "Panel drag", "B drop", "Panel end"));
}

TEST_F(EventSystemTest, EnterAndExitSpareTheCommonAncestors)
{
    for (const auto& object : {panel, a, b})
        object->AddComponent<HoverEar>();
    MoveTo(kCentre);
    MoveTo(kOnB);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi());
    MoveTo(kNowhere);
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi());
    // Events run from the inner object outwards. Between A and B the panel is neither left nor
    // entered again.
    EXPECT_THAT(TakeHeard(), ElementsAre("A enter", "Panel enter", "A exit", "B enter", "B exit", "Panel exit"));
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress)
{
    a->AddComponent<PressEar>();
    b->AddComponent<PressEar>();
    b->AddComponent<HoverEar>();
    Press(kCentre);
    Press(kOnB, 1);
    Release(1);
    Release();
    // The second finger's whole press falls between A's down and up and leaves the first finger's
    // click intact.
    EXPECT_THAT(TakeHeard(),
                ElementsAre("A down", "B enter", "B down", "B up", "B click", "B exit", "A up", "A click"));
}

TEST_F(EventSystemTest, TheSelectionGetsTheArrowsUntilAPressElsewhere)
{
    a->AddComponent<SelectionEar>();
    EventSystem::Current()->Select(a);
    InputQueue::SetKey(Key::Up, true);
    Tap(kCentre);
    Tap(kOnPanel);
    // Tapping A keeps it selected, the panel takes the selection away. The key stays down
    // throughout, yet is heard once here.
    EXPECT_THAT(TakeHeard(), ElementsAre("A select", "A Up", "A deselect"));
}

TEST_F(EventSystemTest, AHandlerMayThrowOrDestroyEverything)
{
    struct Vandal : Component, PointerDownHandler {
        void OnPointerDown(PointerEventData&) override
        {
            DestroyNow(EventSystem::Current()->GetSceneObject());
            DestroyNow(GetTransform()->Root()->GetSceneObject());
            throw Error("broken handler");
        }
    };
    // Added before PressEar, so it hears the press first; by the time it throws, its own object
    // and the event system are gone, and PressEar must not be called any more.
    a->AddComponent<Vandal>();
    a->AddComponent<PressEar>();
    Tap(kCentre);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken handler"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(EventSystemTest, RaycastsFollowTheDrawingOrderAndTheFilters)
{
    Show(
        R"({"name": "Behind", "Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1}, "GraphicRaycaster": {}})");
    Show(R"({"name": "Ghost", "Image": {"raycastTarget": false}})");
    Show(
        R"({"name": "Window", "RectMask": {}, "children": [{"name": "Wide", "UiRect": {"sizeDelta": [600, 50]}, "Image": {}}]})");
    EXPECT_THAT(NamesUnder(kCentre), ElementsAre("Wide", "Label", "A", "Panel", "Behind"));
    // Wide would reach 300 to either side, but the mask of its parent cuts it off before B.
    EXPECT_THAT(NamesUnder(kOnB), ElementsAre("B", "Panel"));

    // Turning off blocking for the panel's group takes its children along, except B, which ignores
    // parent groups.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    b->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_THAT(NamesUnder(kOnB), ElementsAre("B"));
    b->GetTransform()->SetLocalScale({0, 1, 1});
    EXPECT_THAT(NamesUnder(kOnB), IsEmpty());
    canvas->SetEnabled(false);
    EXPECT_THAT(NamesUnder(kCentre), IsEmpty());
}

TEST_F(EventSystemTest, PointsReachARectangleThroughATurnedPerspectiveCamera)
{
    canvas->renderMode = Canvas::RenderMode::Camera;
    canvas->worldCamera =
        Build(R"({"Camera": {}, "position": [3, 4, 5], "rotation": [30, 60, 10]})")->GetComponent<Camera>();
    RunFrames();
    EXPECT_THAT(NamesUnder(kOnB), ElementsAre("B", "Panel"));
    const Vector2 local = *ScreenSpace::ToLocal(*b->GetTransform(), kOnB + Vector2(7, -9), canvas->EventCamera());
    EXPECT_LT(glm::distance(local, Vector2(7, -9)), 0.01f);
}

TEST_F(EventSystemTest, TheNearestColliderGetsThePressAndItsRelease)
{
    Build(R"({"Camera": {}})");
    const auto near = SceneObject::New("Near"), far = SceneObject::New("Far");
    near->AddComponent<WorldEar>();
    far->AddComponent<WorldEar>();
    // This picker hits wherever the pointer is, at 9; the other hits only right of the centre, at
    // 2. After the move only Far is under the pointer, yet the release goes to Near, which got the
    // press.
    WorldPointer::AddPicker([&](const Camera&, Camera::Ray) { return WorldPointer::Hit{far, 9}; });
    WorldPointer::AddPicker([&](const Camera&, Camera::Ray ray) {
        return ray.direction.x > 0 ? std::optional(WorldPointer::Hit{near, 2}) : std::nullopt;
    });
    Press(kOnB);
    MoveTo(kNowhere);
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("Near down", "Near up"));
}

} // namespace
} // namespace vandrel
