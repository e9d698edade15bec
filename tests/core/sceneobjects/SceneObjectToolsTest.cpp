#include "core/sceneobjects/SceneObjectTools.h"

#include "core/sceneobjects/SceneObjectExtend.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace vandrel::test {
namespace {

class SceneObjectToolsTest : public EngineTest {
protected:
    static Ref<SceneObject> Add(const Ref<SceneObject>& parent, const char* name)
    {
        return SceneObject::New(name, parent->GetTransform());
    }

    const Ref<SceneObject> root = SceneObject::New("root"), first = Add(root, "first"), last = Add(root, "last");
    const Ref<SceneObject> firstLeaf = Add(first, "leaf"), lastLeaf = Add(last, "leaf");
};

TEST_F(SceneObjectToolsTest, TheTwoSearchesStartAtOppositeEnds)
{
    EXPECT_EQ(SceneObjectExtend::FindInChildByName(*root, "leaf"), firstLeaf);
    EXPECT_FALSE(SceneObjectExtend::FindInChildByName(*root, "root"));
    EXPECT_EQ(SceneObjectTools::FindChildByName(*root, "leaf"), lastLeaf);
    EXPECT_EQ(SceneObjectTools::FindChildByName(*root, "root"), root);
    EXPECT_FALSE(SceneObjectTools::FindChildByName(*first, "root"));

    Add(root, "leaf");
    EXPECT_EQ(SceneObjectTools::FindChildByName(*root, "leaf"), lastLeaf) << "the cached path goes first";
    EXPECT_EQ(SceneObjectTools::FindChildByName(*first, "leaf"), firstLeaf);

    for (int i = 0; i < 1024; ++i)
        Add(root, "crowd");
    EXPECT_THAT([&] { SceneObjectTools::FindChildByName(*root, "none"); }, FailsWith("out of range"));
}

TEST_F(SceneObjectToolsTest, PathsRunUpToTheParentOrTheRoot)
{
    EXPECT_EQ(SceneObjectTools::GetPath(root, root), "");
    EXPECT_EQ(SceneObjectTools::GetPath(root, lastLeaf), "last/leaf");
    EXPECT_EQ(SceneObjectTools::GetPath(first, lastLeaf), "root/last/leaf");
}

TEST_F(SceneObjectToolsTest, AMaskedLayerChangeStopsAtOtherLayers)
{
    first->SetLayer(3);
    SceneObjectTools::SetLayers(*root, 5, 1 << 0);
    EXPECT_EQ(std::tuple(first->Layer(), firstLeaf->Layer(), lastLeaf->Layer()), std::tuple(3, 0, 5));
}

TEST_F(SceneObjectToolsTest, ReparentingKeepsOrResetsTheLocalPose)
{
    last->GetTransform()->SetLocalPosition({5, 0, 0});
    first->GetTransform()->SetLocalPosition({1, 0, 0});
    SceneObjectTools::SetParent(first, last, false);
    SceneObjectTools::SetParent(first, last, true);
    EXPECT_EQ(first->GetTransform()->Position().x, 6);
    SceneObjectTools::SetParent(first, root, true);
    EXPECT_EQ(first->GetTransform()->Position().x, 0);
}

TEST_F(SceneObjectToolsTest, CopiesAComponent)
{
    const auto original = SceneObjectTools::CreateComponent<AudioSource>();
    original->volume = 0.25;
    EXPECT_THAT([&] { SceneObjectTools::CopyComponent(*original, *root, false); }, FailsWith("AudioSource"));
    EXPECT_EQ(SceneObjectTools::CopyComponent<AudioSource>(*original, *root, true)->volume, 0.25);
}

} // namespace
} // namespace vandrel::test
