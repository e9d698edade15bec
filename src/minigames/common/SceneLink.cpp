/*
 * Loads the scene named in the component's file data when Open is called, which callers can do by
 * name.
 */
#include "minigames/common/SceneLink.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"

namespace vandrel {

void SceneLink::Describe(TypeBuilder<SceneLink>& type)
{
    type.ForFiles().Field("scene", &SceneLink::scene);
    type.ByName().Method("Open", &SceneLink::Open);
}

void SceneLink::Open()
{
    Scenes::LoadAsync(scene);
}

} // namespace vandrel
