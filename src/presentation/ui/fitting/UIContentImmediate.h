// Tells the size that the fitter on its object will give the rectangle, without waiting for the frame's layout.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vandrel {

class UIContentImmediate : public Component {
public:
    static void Describe(TypeBuilder<UIContentImmediate>& type);

    Vector2 GetPreferredSize();

private:
    void OnAttach() override { GetSceneObject()->MakeUiRect(); }

    float SizeOn(int axis) const;
};

} // namespace vandrel
