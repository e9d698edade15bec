#include "support/ScriptTest.h"

namespace vandrel::test {
namespace {

using SceneObjectExtendTest = ScriptTest;

TEST_F(SceneObjectExtendTest, ChildrenAreAddedFoundAndMoved)
{
    Lua(R"(
        local root, template = SceneObject.New("root"), SceneObject.New("item")
        template:AddChild().name = "icon"
        template:SetLayer(3)
        template:SetScale(2, 2, 2)
        root.layer = 5

        local item = root:AddChild(template)
        equal({item.name, root:GetChild("item/icon").layer, item:GetScale()}, {"item", 5, 1, 1, 1})
        assert(root:GetChild("") == root and root:GetChild(nil) == root and root:GetChild("none") == nil)
        assert(root:GetChildComponent("item", AudioSource) == nil and root:GetOrAddChildComponent("x", AudioSource) == nil)
        assert(root:GetOrAddChildComponent("item", AudioSource) == item:GetOrAddComponent(AudioSource))

        root:SetChildLayer(7)
        equal({root.layer, root:FindInChildByName("icon").layer}, {5, 7})

        template:SetParent(root, false)
        template:SetAsFirstSibling()
        equal(item:GetSiblingIndex(), 1)
        template:SetParent(item.transform, true)
        template:SetParent(nil, true)
        assert(template.transform.parent == nil))");
}

TEST_F(SceneObjectExtendTest, ThePoseIsReadAndSetInPlainNumbers)
{
    Lua(R"(
        local parent = SceneObject.New("parent")
        local child = parent:AddChild()
        parent:SetPosition(Vector3.New(10, 0, 0))
        parent:SetForward(1, 0, 0)
        parent:SetForward(0, 0, 0)
        child:SetLocalPosition(0, 0, 2)

        near(child:GetPosition(), 12)
        near(select(2, child:GetEulerAngles()), 90, 0.01)
        near(parent:TransformWorldToLocalPoint(Vector3.New(13, 0, 0)).z, 3)
        near(parent:TransformLocalToWorldVector(Vector3.New(0, 0, 1)).x, 1)
        parent:SetRotation(0, 0, 0, 1)
        near(select(3, child:GetPosition()), 2))");
}

} // namespace
} // namespace vandrel::test
