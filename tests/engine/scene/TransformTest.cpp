/*
 * Builds small trees from JSON and checks where they stand in the world after being moved,
 * reparented or resized. Vectors are compared through IsNear, as rotation and scaling leave
 * rounding errors. Expected corners are counted from the centre of the top rectangle, which lies
 * at the origin.
 */
#include "Probe.h"

namespace vandrel::test {
namespace {

using Transforms = SceneTest;

MATCHER_P(IsNear, expected, "")
{
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    const auto parent = Build(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2]})")->GetTransform();
    const auto child = Build(R"({"position": [1, 0, -4]})")->GetTransform();
    // Seen from the parent's position the child lies at (0, 0, -4). Undoing the turn of 90 about y
    // gives (4, 0, 0), and undoing the scale of 2 gives (2, 0, 0).
    child->SetParent(parent);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(child->WorldScale(), IsNear(Vector3(1)));
    EXPECT_THAT(child->Forward(), IsNear(kForward));

    parent->SetLocalPosition({});
    EXPECT_THAT(child->Position(), IsNear(Vector3(0, 0, -4)));
    // With false the local position is kept in place of the world one, so (2, 0, 0) now counts
    // from the origin.
    child->SetParent(nullptr, false);
    EXPECT_THAT(child->Position(), IsNear(Vector3(2, 0, 0)));
}

TEST_F(Transforms, ImpossibleChangesAreRefused)
{
    const auto top = Build(R"({"children": [{"name": "a", "children": [{"name": "b"}]}]})")->GetTransform();
    EXPECT_THAT([&] { top->SetParent(top->Find("a/b")); }, FailsWith("its own ancestor"));
    EXPECT_THAT([&] { top->SetPosition({NAN, 0, 0}); }, FailsWith("finite"));
    EXPECT_THAT([&] { DestroyNow(top); }, FailsWith("with its object"));
    EXPECT_THAT([&] { top->GetChild(1); }, FailsWith("out of range"));

    const auto nestWithoutEnd = [] {
        // Ends only by the error: each new object is a child of the last, until the depth limit is
        // met.
        for (Ref<Transform> deepest;;)
            deepest = SceneObject::New("", deepest)->GetTransform();
    };
    EXPECT_THAT(nestWithoutEnd, FailsWith("objects deep"));
}

TEST_F(Transforms, SiblingOrderHoldsThroughRemovals)
{
    const auto top =
        Build(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})")->GetTransform();
    const auto d = top->Find("d");
    DestroyNow(top->Find("b")->GetSceneObject());
    EXPECT_EQ(d->SiblingIndex(), 2);
    // 99 is cut to the last place, which gives c d a, and then d moves to the front.
    top->Find("a")->SetSiblingIndex(99);
    d->SetAsFirstSibling();
    std::string order;
    for (const auto& child : top->Children())
        order += child->Name();
    EXPECT_EQ(order, "dca");
}

TEST_F(Transforms, RectanglesFollowTheirParent)
{
    const auto top = Build(R"({"UiRect": {"sizeDelta": [200, 100]}, "children": [
        {"name": "fill", "UiRect": {"stretch": [10, 0, 30, 0]}, "Probe": {}},
        {"name": "corner", "UiRect": {"anchor": [1, 1], "anchoredPosition": [-5, 0], "sizeDelta": [20, 20]}}]})")
                         ->GetUiRect();
    const auto fill = top->Find("fill")->GetUiRect(), corner = top->Find("corner")->GetUiRect();
    TakeDiary();
    top->SetSizeDelta({400, 100});
    EXPECT_EQ(TakeDiary(), "fill.Size ");
    // At a width of 400 the parent spans -200 to 200. fill keeps 10 from its left edge and 30 from
    // its right: -190 and 170.
    EXPECT_THAT(fill->WorldCorners()[0], IsNear(Vector3(-190, -50, 0)));
    EXPECT_THAT(fill->WorldCorners()[2], IsNear(Vector3(170, 50, 0)));
    // The anchor serves as the pivot too, so the square's upper right corner is at (200 - 5, 50)
    // and its lower left is 20 less on both axes.
    EXPECT_THAT(corner->WorldCorners()[0], IsNear(Vector3(175, 30, 0)));

    corner->SetPosition({});
    EXPECT_THAT(corner->AnchoredPosition(), IsNear(Vector2(-200, -50)));
}

TEST_F(Transforms, FindSeesActiveObjectsOnly)
{
    Build(
        R"({"name": "a", "children": [{"name": "b", "tag": "T", "children": [{"name": "c"}, {"name": "off", "active": false}]}]})");
    // A path may start at any depth, but its steps must be parent and child, and a leading slash
    // begins at a root.
    for (const char* path : {"c", "b/c", "/a/b/c"})
        EXPECT_TRUE(SceneObject::Find(path)) << path;
    for (const char* path : {"off", "a/c", "/b"})
        EXPECT_FALSE(SceneObject::Find(path)) << path;
    EXPECT_EQ(SceneObject::FindWithTag("T")->Name(), "b");
}

} // namespace
} // namespace vandrel::test
