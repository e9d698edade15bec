// Components without behaviour, by which templates mark their parts or keep assets with them.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace vandrel {

class UIParticle : public Component {};

class SkillEffectRoot : public Component {
public:
    std::vector<Ref<Renderer>> rendererList;
};

class EffectWeaponHolder : public Component {
public:
    Ref<SceneObject> leftWeaponModel, rightWeaponModel, leftWeapon, rightWeapon;
};

class PostProcessAsset : public Component {
public:
    Ref<Object> m_Resources;
};

void RegisterEffectMarkers();

} // namespace vandrel
