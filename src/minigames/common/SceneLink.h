// Lets a button lead to another scene.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class SceneLink : public Component {
public:
    static void Describe(TypeBuilder<SceneLink>& type);

    // At the start of the next frame.
    void Open();

private:
    std::string scene;
};

} // namespace vandrel
