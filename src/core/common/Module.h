#pragma once

namespace vandrel {

// Describes the shared helpers, and adds the scripts' extra methods to SceneObject.
void RegisterCommon();

} // namespace vandrel
