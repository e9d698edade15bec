// Reports clicks and holds on the collider of a world object, and the steps of its own life.
#pragma once

#include "engine/events/WorldPointer.h"

namespace vandrel {

class ObjectEventListener : public Component, public WorldPointerHandler {
public:
    using VoidDelegate = Delegate<void(Ref<SceneObject>)>;
    using BoolDelegate = Delegate<void(Ref<SceneObject>, bool)>;

    static void Describe(TypeBuilder<ObjectEventListener>& type);
    static Ref<ObjectEventListener> Get(SceneObject& obj) { return obj.GetOrAddComponent<ObjectEventListener>(); }

    // These do nothing unless the collider is enabled and the pointer clear of the UI.
    void OnClick() { Raise(onClick); }
    void OnPress(bool pressed);

    // The same, but only a caller raises them.
    void OnDoubleClick() { Raise(onDoubleClick); }
    void OnLongPress() { Raise(onLongPress); }

    void OnWorldPointerDown() override { _mouseDown = true; }
    void OnWorldPointerUp() override;

    // A press that lasts between these two is a click; a longer one is a hold.
    static inline float MinClickTime = 0.05f;
    static inline float MaxClickTime = 0.25f;

    Value parameter; // free for the user
    VoidDelegate onClick, onDoubleClick, onLongPress;
    BoolDelegate onPress;
    VoidDelegate onCreate, onStart, onEnable, onDisable, onDestroy;

private:
    void OnCreate() override { Call(onCreate); }
    void OnStart() override { Call(onStart); }
    void OnEnable() override { Call(onEnable); }
    void OnDisable() override { Call(onDisable); }
    void OnDestroy() override { Call(onDestroy); }
    void OnUpdate() override;

    bool IsWithinReach() const;
    void Raise(const VoidDelegate& callback);
    void Call(const VoidDelegate& callback);

    bool _mouseDown = false;
    bool _onPress = false;
    float _pressTime = 0;
};

} // namespace vandrel
