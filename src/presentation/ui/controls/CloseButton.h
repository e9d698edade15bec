// The button that closes a panel, and the panel that knows it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/script/ScriptReference.h"

namespace vandrel {

class CloseButton : public Component {
public:
    static void Describe(TypeBuilder<CloseButton>& type);

    void UpdateClick(ScriptFunction function);
};

class UIPanel : public Component {
public:
    static void Describe(TypeBuilder<UIPanel>& type);

    Ref<CloseButton> closeButton;
};

} // namespace vandrel
