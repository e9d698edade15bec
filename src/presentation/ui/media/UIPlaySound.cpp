/*
 * Ties one clip to one trigger. Click and drag triggers are hooked to the button or scroll view on
 * creation, while showing and hiding are tested each time the component is enabled or disabled.
 * Each path ends in Play, which hands the clip to UISoundMgr with a volume that all instances
 * share.
 */
#include "presentation/ui/media/UIPlaySound.h"

#include "engine/reflect/TypeBuilder.h"
#include "presentation/ui/controls/MyButton.h"
#include "presentation/ui/controls/MyScrollRect.h"
#include "presentation/ui/media/UISoundMgr.h"

namespace vandrel {

void UIPlaySound::Describe(TypeBuilder<UIPlaySound>& type)
{
    using enum UIEvent;
    type.ForBoth()
        .Enum<UIEvent>({{"OnClick", OnClick},
                        {"OnDoubleClick", OnDoubleClick},
                        {"OnBeginDrag", OnBeginDrag},
                        {"OnDrag", OnDrag},
                        {"OnEndDrag", OnEndDrag},
                        {"OnDrop", OnDrop},
                        {"OnEnter", OnEnter},
                        {"OnExit", OnExit},
                        {"OnMove", OnMove},
                        {"OnScroll", OnScroll},
                        {"OnSelect", OnSelect},
                        {"OnDeselect", OnDeselect},
                        {"OnDown", OnDown},
                        {"OnUp", OnUp},
                        {"OnUpdateSelect", OnUpdateSelect},
                        {"OnActivated", OnActivated},
                        {"OnDeactivated", OnDeactivated}})
        .Field("audioClip", &UIPlaySound::audioClip)
        .Field("trigger", &UIPlaySound::trigger);
    type.ForScripts().Field("volume", &volume).Method("Play", &UIPlaySound::Play);
}

void UIPlaySound::Play() const
{
    UISoundMgr::PlaySound(audioClip, volume);
}

void UIPlaySound::OnCreate()
{
    // A later change of the trigger does not undo this wiring, but OnEnable and OnDisable follow
    // it at once.
    switch (trigger) {
    case UIEvent::OnClick: return PlayOnClick();
    case UIEvent::OnBeginDrag:
    case UIEvent::OnDrag:
    case UIEvent::OnEndDrag:
    case UIEvent::OnScroll: return PlayOnDrag();
    default: return;
    }
}

void UIPlaySound::OnEnable()
{
    if (trigger == UIEvent::OnActivated)
        Play();
}

void UIPlaySound::OnDisable()
{
    if (trigger == UIEvent::OnDeactivated)
        Play();
}

void UIPlaySound::PlayOnClick()
{
    // This assigns the button's native click callback and does not add to it, so of two such
    // components on one object the later one is heard. The reference is tested at the click, as
    // the component may be gone by then.
    MyButton::Get(GetSceneObject())->onClickNative = [self = Ref(this)](const Ref<SceneObject>&) {
        if (self)
            self->Play();
    };
}

void UIPlaySound::PlayOnDrag()
{
    // Without a scroll view on the same object nothing is wired, and the trigger stays silent.
    if (const Ref<MyScrollRect> view = GetComponent<MyScrollRect>())
        view->onBeginDragNative.Add(this, [this] { Play(); });
}

} // namespace vandrel
