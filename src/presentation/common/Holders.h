// Components that only keep something alive.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Font.h"

namespace vandrel {

// Its object outlives scene loads.
class DontDestroy : public Component {
private:
    void OnCreate() override { GetSceneObject()->KeepAcrossScenes(); }
};

// Keeps fonts referenced by the content.
class FontScript : public Component {
public:
    static void Describe(TypeBuilder<FontScript>& type);

    std::vector<Ref<Font>> fontList;
};

// Lets a template carry assets of any kind.
class SpecialBuildObjects : public Component {
public:
    static void Describe(TypeBuilder<SpecialBuildObjects>& type);

    std::vector<Ref<Object>> buildDepObjects;
};

} // namespace vandrel
