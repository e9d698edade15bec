#include "engine/scene/Scenes.h"

#include "engine/assets/Resources.h"
#include "engine/base/FrameLoop.h"
#include "engine/platform/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneReader.h"

namespace vandrel {
namespace {

SceneReader::Scene ReadScene(const std::string& name)
{
    const AssetFile file = {Resources::Source(), fmt::format("Scenes/{}.scene", name)};
    if (!file.source.Has(file.path))
        throw Error("there is no scene \"{}\"", name);
    try {
        return SceneReader::ReadScene(file);
    } catch (const std::exception& fault) {
        throw Error("{}: {}", file.path, fault.what());
    }
}

template <class Call>
void TellActiveComponents(Call call)
{
    for (const Ref<Component>& component : SceneObject::FindComponents<Component>())
        if (component && component->WasCreated())
            Guarded([&] { call(*component); });
}

} // namespace

void SceneLoad::Describe(TypeBuilder<SceneLoad>& type)
{
    type.NotGlobal()
        .ForScripts()
        .ReadOnlyField("isDone", &SceneLoad::isDone)
        .ReadOnlyField("error", &SceneLoad::error)
        .Field("completed", &SceneLoad::completed);
}

void Scenes::Describe(TypeBuilder<Scenes>& type)
{
    type.ForScripts()
        .Function("Load", &Load)
        .Function("LoadAsync", &LoadAsync)
        .StaticProperty("activeName", &ActiveName)
        .StaticProperty("activeBuildIndex", &ActiveBuildIndex);
}

void Scenes::AddToFrame()
{
    Application::pauseChanged.Add([](bool paused) { TellActiveComponents([&](Component& c) { c.OnPause(paused); }); });
    Application::focusChanged.Add(
        [](bool focused) { TellActiveComponents([&](Component& c) { c.OnFocus(focused); }); });
    Application::quitting.Add(Quit);
}

void Scenes::Load(const std::string& name)
{
    if (isLoading) {
        LoadAsync(name);
        return;
    }
    const SceneReader::Scene scene = ReadScene(name);
    const std::string newName = name; // `name` may belong to the old scene

    isLoading = true;
    DestroyRoots(false);
    activeName = newName;
    activeBuildIndex = scene.buildIndex;
    SceneObject::WakeTogether(scene.roots);
    loaded(newName, scene.buildIndex);
    isLoading = false;
}

Ref<SceneLoad> Scenes::LoadAsync(const std::string& name)
{
    const Ref<SceneLoad> load = MakeRef<SceneLoad>();
    FrameLoop::Post([load, name] {
        try {
            Load(name);
        } catch (const std::exception& fault) {
            Log::Exception(fault);
            load->error = fault.what();
        }
        load->isDone = true;
        std::exchange(load->completed, {})();
    });
    return load;
}

void Scenes::DestroyRoots(bool keptOnesToo)
{
    for (const Ref<Transform>& root : std::vector(Transform::SceneRoots()))
        if (root && !root->Parent() && (keptOnesToo || !root->GetSceneObject()->IsKeptAcrossScenes()))
            DestroyNow(root->GetSceneObject());
}

void Scenes::Quit()
{
    constexpr int kRounds = 8; // a teardown may bring a manager back on demand
    TellActiveComponents([](Component& component) { component.OnQuit(); });
    for (int round = 0; round < kRounds && !Transform::SceneRoots().empty(); ++round) {
        DestroyRoots(true);
        Object::CollectDestroyed();
    }
}

} // namespace vandrel
