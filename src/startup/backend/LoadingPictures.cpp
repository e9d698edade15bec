#include "startup/backend/LoadingPictures.h"

#include "content/net/ImageCacheManager.h"
#include "core/settings/GameSetting.h"
#include "presentation/ui/fitting/UIImageScaleAdapt.h"
#include "startup/backend/InitRequest.h"

namespace vandrel {
namespace {

WebForm RequestForm()
{
    const std::string time = InitRequest::GetUnixTimestamp();
    WebForm form;
    form.AddField("time", time);
    form.AddField("channel", GameSetting::Channel);
    form.AddField("sign", InitRequest::Sign(GameSetting::Channel + time));
    form.AddField("game", GameSetting::GetInitData("GameSign").value_or("r7mw"));
    return form;
}

// Empty unless the reply counts.
Ref<JsonDocument> DataOf(const std::string& text)
{
    try {
        const Ref<JsonDocument> reply = JsonDocument::Parse(text);
        return reply->GetText("code") == "200" ? reply->Get("data") : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

Ref<Image> FindImage(std::string_view path)
{
    const Ref<SceneObject> object = SceneObject::Find(path);
    return object ? object->GetComponent<Image>() : nullptr;
}

void LoadLogo(const JsonDocument& data)
{
    const std::string url = data.GetText("game_logo").value_or("");
    if (GameSetting::GetInitData("isShowLoadingVideo") != "1" || url.empty() || GameSetting::LanguageSign != "Roro")
        return;
    if (const Ref<Image> logo = FindImage("UIRoot/UICanvas/StartBGPanel/Logo")) {
        Log::Info("load NetWorkImage1111 {}", url);
        LoadingPictures::Load(url, logo);
    }
}

void LoadBackground(const JsonDocument& data)
{
    const Ref<JsonDocument> pictures = data.Get("loading_page_image");
    const Ref<JsonDocument> first = pictures ? pictures->At(1) : nullptr;
    const std::string url = first ? first->GetText("resource_url").value_or("") : "";
    if (const Ref<Image> background = FindImage("UIRoot/UICanvas/StartBGPanel/BG"); background && !url.empty())
        LoadingPictures::Load(url, background);
}

} // namespace

Routine LoadingPictures::GetLoadingPicture()
{
    const std::string url = GameSetting::GetInitData("gm_resource").value_or("");
    if (url.empty())
        co_return;
    const Ref<WebRequest> request = WebRequest::Post(url, RequestForm());
    co_await request->Send();
    if (!request->Succeeded())
        co_return;
    Log::Info("GetLoadingPicture====>:{}", request->Text());
    if (const Ref<JsonDocument> data = DataOf(request->Text())) {
        LoadLogo(*data);
        LoadBackground(*data);
    }
}

void LoadingPictures::Load(const std::string& url, const Ref<Image>& image)
{
    ImageCacheManager::Instance()->LoadImage(url, [image](const Ref<Texture>& texture) {
        if (!texture || !image)
            return;
        image->SetSprite(MakeRef<Sprite>(texture));
        image->SetNativeSize();
        if (const Ref<UIImageScaleAdapt> adapt = image->GetComponent<UIImageScaleAdapt>())
            adapt->Reflash();
    });
}

} // namespace vandrel
