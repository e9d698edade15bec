#include "engine/scene/Module.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Scenes.h"

namespace vandrel {

void RegisterScene()
{
    Types::Register<SceneObject, Component, Transform, UiRect, Layers, Scenes, SceneLoad>();
    AssetKinds::Add({".template", &TypeOf<SceneObject>(), SceneReader::ReadTemplate});
    Component::AddToFrame();
    Routines::AddToFrame();
    Scenes::AddToFrame();
}

} // namespace vandrel
