// Listens to the window's insets, and tells which part of the screen no display cutout covers.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vandrel {

// Android knows display cutouts from this API level on.
inline constexpr int kCutoutApiLevel = 28;

class AndroidSafeArea : public Component {
public:
    static void Describe(TypeBuilder<AndroidSafeArea>& type);

    // In screen pixels from the bottom-left. The engine's own safe area until the listener is installed.
    static Rect safeArea();

private:
    void OnStart() override;

    static inline bool m_insetsListenerInstalled = false;
};

} // namespace vandrel
