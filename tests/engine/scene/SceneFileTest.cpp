/*
 * Feeds scene JSON through Build, Instantiate and Scenes, and checks how its references are
 * resolved. In these strings "@" leads to a resource, "#" to an object by its name, and a path
 * with ":Transform" to a component at that place. Resources are added before the load that names
 * them. A file that fails to load leaves the running scene as it was.
 */
#include "Probe.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/Scenes.h"

namespace vandrel::test {
namespace {

using SceneFiles = SceneTest;

TEST_F(SceneFiles, ACopyPointsIntoItselfAndSharesWhatLiesOutside)
{
    AddResource("Notes.txt", "hello");
    const auto original = Build(R"({"Probe": {"other": "#b", "things": ["@Notes", "a/b:Transform"]},
        "children": [{"name": "a", "children": [{"name": "b", "Probe": {"count": 4}}]}]})")
                              ->GetComponent<Probe>();
    // other and things[1] lie inside the copied tree, so they are led to the copy's own b, while
    // the Notes asset is one object shared by both.
    const Ref<Probe> copy = Instantiate(original);
    EXPECT_TRUE(copy->other->GetTransform() == copy->GetTransform()->Find("a/b"));
    EXPECT_EQ(copy->other->count, 4);
    EXPECT_TRUE(copy->things[1] == copy->other->GetTransform());
    EXPECT_TRUE(copy->things[0] == original->things[0]);
    EXPECT_EQ(Cast<TextAsset>(copy->things[0])->Text(), "hello");
}

TEST_F(SceneFiles, ALoadReplacesAllButTheKeptObjects)
{
    AddResource("Row.template", R"({"children": [{"name": "Label", "Probe": {"count": 1}}]})");
    AddResource("Scenes/Town.scene", R"({"buildIndex": 3, "objects": [{"name": "first", "Probe": {"other": "#Label"}},
        {"template": "@Row", "name": "row", "children": [{"name": "Label", "Probe": {"count": 2}}, {"name": "More"}]}]})");
    const auto old = SceneObject::New("old"), kept = SceneObject::New("kept");
    kept->KeepAcrossScenes();
    // Runs at each callback, the first Create included, so the whole tree must stand before any
    // Probe hears of it.
    Probe::act = [](Probe&, const std::string&) { EXPECT_TRUE(SceneObject::Find("row/More")); };
    Scenes::loaded.Add([](const std::string& name, int index) { Probe::diary += fmt::format("{}{}", name, index); });

    const Ref<SceneLoad> load = Scenes::LoadAsync("Town");
    EXPECT_TRUE(old);
    RunFrames();
    EXPECT_TRUE(load->isDone && kept && !old);
    // The loaded event falls after Create and Enable but before the first Start. Its text ends
    // without a space, hence "Town3first".
    EXPECT_THAT(TakeDiary(),
                testing::StartsWith("first.Create first.Enable Label.Create Label.Enable Town3first.Start"));
    // The row's Label is merged by name with the one in the template: count 2 wins over 1, and
    // with More added there are two children, not three.
    EXPECT_EQ(SceneObject::Find("first")->GetComponent<Probe>()->other->count, 2);
    EXPECT_EQ(SceneObject::Find("row")->GetTransform()->ChildCount(), 2);
}

TEST_F(SceneFiles, ABrokenFileNamesThePlaceAndLeavesTheSceneAlone)
{
    AddResource("Loop.template", R"({"children": [{"template": "@Loop"}]})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "a", "children": [{"name": "b", "Probe": {"count": "x"}}]})",
         "a/b: Probe: count: expected integer"},
        {R"({"name": "a", "Probe": {"cuont": 1}})", "a: Probe: Probe stores no member \"cuont\""},
        {R"({"name": "a", "Porbe": {}})", "a: Porbe: there is no such component"},
        {R"({"name": "a", "Probe": {"other": "#nobody"}})", "other: there is no object \"#nobody\""},
        {R"({"name": "a", "Probe": {"things": ["@Missing"]}})", "things[0]: there is no Object at \"Missing\""},
        {R"({"name": "a", "layer": "Sky"})", "there is no layer \"Sky\""},
        {R"({"template": "@Loop"})", "Loop.template refers to itself"},
        {"{\n,}", "line 2"},
    };
    const auto bystander = SceneObject::New();
    for (const auto& [object, message] : cases) {
        AddResource("Scenes/Broken.scene", fmt::format(R"({{"objects": [{}]}})", object));
        EXPECT_THAT([] { Scenes::Load("Broken"); },
                    testing::AllOf(FailsWith("Scenes/Broken.scene: "), FailsWith(message)));
    }
    EXPECT_TRUE(bystander);
    // No Probe got as far as Create.
    EXPECT_EQ(TakeDiary(), "");
}

} // namespace
} // namespace vandrel::test
