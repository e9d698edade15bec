// The splash picture: it stands for a moment, fades out, and says when that is over.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace vandrel {

class ImageFadeOut : public Component {
public:
    static void Describe(TypeBuilder<ImageFadeOut>& type);

    void ResetAndStartDelayedFadeOut();
    void StartDelayedFadeOut();

    // Ends the fade where it stands, and tells nobody.
    void StopFade();

    // Called once: at the end of the fade, or at once when that is past.
    void SetOnFadeLuaFunction(ScriptFunction function);

    // Whether a picture is still on show.
    bool IsShowing() const { return image && !fadeOver; }

    float delayBeforeFade = 1;
    float fadeDuration = 1;
    bool disableOnComplete = true;
    Ease easeType = Ease::Linear;
    Event<> onFadeStart; // for scripts to raise
    Event<> onFadeComplete;
    bool fadeOver = false;

private:
    void OnCreate() override;
    void OnDisable() override { StopFade(); }

    void KillTween();
    void FinishFade();

    Ref<Image> image;
    Ref<Tween> fadeTween;
    ScriptFunction onFadeLuaFunction;
};

} // namespace vandrel
