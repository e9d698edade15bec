#pragma once

namespace vandrel {

// Describes the marker component, and adds the scripts' extra methods to SceneObject and to other engine classes.
void RegisterSceneObjects();

} // namespace vandrel
