// Fires again and again while it is held. A short tap fires nothing.
#pragma once

#include "engine/events/Handlers.h"
#include "engine/reflect/NamedCall.h"

namespace vandrel {

class RepeatButton : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
public:
    static void Describe(TypeBuilder<RepeatButton>& type);
    static Ref<RepeatButton> Get(const Ref<SceneObject>& obj);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData&) override { isDwon = false; }
    void OnPointerExit(PointerEventData&) override { isDwon = false; }

    float inteval = 0.1f;
    std::vector<NamedCall> longClickCalls; // what a template subscribes
    Event<> onLongClick;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { onLongClick.Clear(); }

    bool isDwon = false;
    double lastDownTime = 0;
};

} // namespace vandrel
