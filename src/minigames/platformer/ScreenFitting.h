// Two components that fit the platformer to the screen that it finds.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel::platformer {

// Anchors its rectangle to what no cutout covers.
class SafeAreaPanel : public Component {
    void OnCreate() override;
};

// Lets its orthographic camera take in more on an upright screen, where the hero would not see what is coming.
class LeastViewWidth : public Component {
public:
    static void Describe(TypeBuilder<LeastViewWidth>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;

    float width = 0;
    float usualSize = 0;
};

} // namespace vandrel::platformer
