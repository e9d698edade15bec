// Plays a UI sound when its object is clicked, dragged, shown or hidden.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace vandrel {

class UIPlaySound : public Component {
public:
    // The drag kinds and OnScroll all mean the start of a MyScrollRect's drag. Apart from them, only OnClick,
    // OnActivated and OnDeactivated play anything.
    enum class UIEvent {
        OnClick,
        OnDoubleClick,
        OnBeginDrag,
        OnDrag,
        OnEndDrag,
        OnDrop,
        OnEnter,
        OnExit,
        OnMove,
        OnScroll,
        OnSelect,
        OnDeselect,
        OnDown,
        OnUp,
        OnUpdateSelect,
        OnActivated,
        OnDeactivated,
    };

    static void Describe(TypeBuilder<UIPlaySound>& type);

    void Play() const;

    static inline float volume = 1;

    Ref<AudioClip> audioClip;
    UIEvent trigger = UIEvent::OnClick; // clicks and drags are wired once, on creation

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void PlayOnClick();
    void PlayOnDrag();
};

} // namespace vandrel
