// The boot of the skill-editor scene: the asset package and the scripts, without configuration, back-end or SDK.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class SkillStart : public Component {
public:
    static void Describe(TypeBuilder<SkillStart>& type);

    // Starts the scripts again. The package stays as it is.
    void ResetLuaMoudle();

    // While an art scene is active, the scene is for looking at and nothing boots.
    Ref<SceneObject> artScene;
    Ref<SceneObject> cameraRoot;

private:
    void OnCreate() override;

    void StartLoadGame();
    static void StartLoadLua();
    void DestroyAndRestartLuaModule();
    static void DelayStartLua();
};

} // namespace vandrel
