#include "core/loading/ImageFadeOut.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace vandrel {

void ImageFadeOut::Describe(TypeBuilder<ImageFadeOut>& type)
{
    type.ForBoth()
        .Field("delayBeforeFade", &ImageFadeOut::delayBeforeFade)
        .Field("fadeDuration", &ImageFadeOut::fadeDuration)
        .Field("disableOnComplete", &ImageFadeOut::disableOnComplete)
        .Field("easeType", &ImageFadeOut::easeType);
    type.ForScripts()
        .Field("onFadeStart", &ImageFadeOut::onFadeStart)
        .Field("onFadeComplete", &ImageFadeOut::onFadeComplete)
        .Field("fadeOver", &ImageFadeOut::fadeOver)
        .Method("ResetAndStartDelayedFadeOut", &ImageFadeOut::ResetAndStartDelayedFadeOut)
        .Method("StartDelayedFadeOut", &ImageFadeOut::StartDelayedFadeOut)
        .Method("StopFade", &ImageFadeOut::StopFade)
        .Method("SetOnFadeLuaFunction", &ImageFadeOut::SetOnFadeLuaFunction);
}

void ImageFadeOut::OnCreate()
{
    image = GetComponent<Image>();
    delayBeforeFade = 1;
    ResetAndStartDelayedFadeOut();
}

void ImageFadeOut::ResetAndStartDelayedFadeOut()
{
    fadeOver = false;
    StartDelayedFadeOut();
}

void ImageFadeOut::StartDelayedFadeOut()
{
    if (!image)
        return;
    GetSceneObject()->SetActive(true);
    KillTween();
    image->SetColor(image->GetColor().WithAlpha(1));
    Log::Info("ImageFadeOut Start:{}", Time::Realtime());
    fadeTween = Tween::Alpha(*image, 0, fadeDuration)->SetDelay(delayBeforeFade)->SetEase(easeType);
    fadeTween->OnComplete([self = Ref(this)] {
        if (self)
            self->FinishFade();
    });
}

void ImageFadeOut::StopFade()
{
    fadeOver = true;
    KillTween();
}

void ImageFadeOut::SetOnFadeLuaFunction(ScriptFunction function)
{
    onFadeLuaFunction = std::move(function);
    if (fadeOver)
        std::exchange(onFadeLuaFunction, {})();
}

void ImageFadeOut::KillTween()
{
    if (fadeTween)
        std::exchange(fadeTween, {})->Kill();
}

void ImageFadeOut::FinishFade()
{
    fadeTween = nullptr;
    fadeOver = true;
    if (disableOnComplete)
        GetSceneObject()->SetActive(false);
    std::exchange(onFadeComplete, {})();
    std::exchange(onFadeLuaFunction, {})();
    Log::Info("ImageFadeOut Finished:{}", Time::Realtime());
}

} // namespace vandrel
