// Tells the window whether the picture may extend into the display cutout.
#pragma once

#include "engine/scene/Component.h"

namespace vandrel {

class RenderBehindNotchSupport : public Component {
public:
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES = 1;
    static constexpr int LAYOUT_IN_DISPLAY_CUTOUT_MODE_NEVER = 2;

    static void Describe(TypeBuilder<RenderBehindNotchSupport>& type);

    void SetRenderBehindNotch(bool enabled);

    bool RenderBehindNotch = true;

private:
    void OnStart() override { SetRenderBehindNotch(RenderBehindNotch); }
};

} // namespace vandrel
