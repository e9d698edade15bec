// The scripts' button: it shrinks while it is pressed, and reports clicks, presses, long presses and their repeats.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Shadow.h"
#include "engine/widgets/Button.h"

namespace vandrel {

class MyButton : public Component,
                 public PointerClickHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public EndDragHandler {
public:
    using VoidDelegate = Delegate<void(Ref<SceneObject>)>;

    static void Describe(TypeBuilder<MyButton>& type);
    static Ref<MyButton> Get(const Ref<SceneObject>& obj);
    static Ref<Material> GetGrayMaterial();

    // Each replaces the earlier function.
    void AddClick(ScriptFunction function, std::string clickSoundId = {});
    void AddPress(ScriptFunction function, std::string pressSoundId = {});
    void AddLongPress(ScriptFunction function) { onLongPressLua = std::move(function); }
    void AddClickOnNotInteractable(ScriptFunction function) { onClickLuaNotInteractable = std::move(function); }

    // Drops the script functions; `onClickNative` stays.
    void RemoveClick();

    // Calls the script's click function alone.
    void Call() { onClickLua(GetSceneObject()); }
    void SetActive(bool flag) { GetSceneObject()->SetActive(flag); }

    // Greys the button's image and takes it out of the pointer's way. `interactable` is another matter.
    void SetDisable(bool disable);

    // Only greys the image on that object.
    void SetGoDisable(bool disable, const Ref<SceneObject>& obj);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData&) override { _isDragging = true; }
    void OnEndDrag(PointerEventData&) override { _isDragging = false; }

    static inline Ref<Shader> GrayShader;

    VoidDelegate onClickNative;
    ScriptFunction onClickLua, onPressLua, onLongPressLua, onClickLuaNotInteractable;
    Ref<Button> button; // once SetDisable has run

    bool isAnimation = true;
    float animScale = 0.95f;
    float animTime = 0.05f;

    bool enableLongPress = false;
    float interval = 0.5f;          // until the first long press
    float repeatPressInterval = -1; // between the later ones; there are none unless it is positive

    bool isPointerDown = false;
    std::string soundId; // for the scripts, which play it
    bool interactable = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { RemoveClick(); }

    bool IsLongPressDue() const;
    void ForgetPress();
    void AnimateScale(float factor);
    void ShowAsDisabled(Image& image, bool disable);

    static inline Ref<Material> s_grayMaterial;

    std::vector<Ref<Shadow>> _shadows;
    Vector3 _originalScale{1};
    Ref<Tween> scaling;
    double _recordTime = 0;   // of the press, or of its last repeat
    bool _hasInvoked = false; // this press has been a long one
    bool _isLong = false;     // and so the click that follows is none
    bool _isDragging = false;
};

} // namespace vandrel
