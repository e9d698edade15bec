/*
 * SetUrl drives the loader: it drops the old handle, then either clears the picture or asks the
 * asset loader for a new one. The path's prefix decides between image and raw image, and _state
 * remembers which one is in use. The answer comes back through OnLoaded, which keeps the handle,
 * shows the target and calls the callbacks, unless _state has changed meanwhile. ImgLoaderManager
 * watches a loader only from an early SetUrl until OnStart or OnDestroy.
 */
#include "presentation/ui/pictures/ImgLoader.h"

#include "content/loader/ResourcesMgr.h"
#include "content/package/Caskels.h"
#include "core/localisation/Lang.h"
#include "core/settings/GameSetting.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "presentation/common/GetOrAdd.h"

namespace vandrel {
namespace {

constexpr std::string_view kArtFolder = "ArtResources";

// An empty prefix matches every path, and an empty list matches none.
bool StartsWithAny(const std::string& url, const std::vector<std::string>& prefixes)
{
    return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return url.starts_with(prefix); });
}

} // namespace

void ImgLoader::Describe(TypeBuilder<ImgLoader>& type)
{
    type.ForBoth()
        .Enum<EmptyType>({{"Disable", EmptyType::Disable}, {"Transparent", EmptyType::Transparent}})
        .Field("emptyType", &ImgLoader::emptyType)
        .Field("autoSize", &ImgLoader::autoSize);
    type.ForScripts()
        .Property("Url", &ImgLoader::Url, &ImgLoader::SetUrl)
        .Field("finishCb", &ImgLoader::finishCb)
        .Field("nativeFinishCb", &ImgLoader::nativeFinishCb)
        .Field("SetCacheTextureForPath", &SetCacheTextureForPath)
        .Field("UnloadCacheTextureByRenderer", &UnloadCacheTextureByRenderer)
        .Function("Get", &Get)
        .Function("Get", &GetOrAddBeside<ImgLoader>)
        .Function("AddTexturePrefix", &AddTexturePrefix)
        .Function("ClearTexturePrefix", &ClearTexturePrefix)
        .Function("SetPathLoadPriority", &SetPathLoadPriority)
        .Function("ClearLoadPriorityQueue", &ClearLoadPriorityQueue);
}

Ref<ImgLoader> ImgLoader::Get(const Ref<SceneObject>& obj)
{
    return GetOrAdd<ImgLoader>(obj);
}

uint32_t ImgLoader::GetPathLoadPriority(const std::string& url, const ImgLoader& loader)
{
    // In the map's order, the longest of a text's prefixes comes last.
    uint32_t found = 0;
    // With "UI/" at 1 and "UI/Icon/" at 5, the path "UI/Icon/a" matches both in turn and ends with
    // 5.
    for (const auto& [prefix, priority] : _loadPriority) {
        if (url.starts_with(prefix))
            found = priority;
        // A path that is itself a prefix is reported, but still gets that priority.
        if (url == prefix)
            Log::Error("加载路径错误loadUrl={},rootUrl={},assetPath={}", url, prefix, loader.GetTransform()->Path());
    }
    return found;
}

std::string ImgLoader::GetMultiLanguageUrl(const std::string& url)
{
    const bool isDefaultLanguage = GameSetting::Language.empty() || EqualsIgnoreCase(GameSetting::Language, "CN");
    if (isDefaultLanguage || !EqualsIgnoreCase(url.substr(0, kArtFolder.size()), kArtFolder))
        return url;
    // With the current language "EN", "ArtResources/UI/a" becomes "ArtResources/Language/EN/UI/a".
    // The package is asked with "Assets/" in front, but the path is returned without it.
    const std::string localised = "ArtResources/Language/" + Lang::CurrentLang + url.substr(kArtFolder.size());
    return Caskels::CheckLocationValid("Assets/" + localised) ? localised : url;
}

void ImgLoader::OnStart()
{
    Init();
    // The manager stands in for OnDestroy only while the object has never been active, so its
    // record is no longer needed.
    ImgLoaderManager::RemoveLoader(*this);
}

// Somebody else may put a sprite on the image while the load is under way.
void ImgLoader::OnUpdate()
{
    // Only the image is watched, by comparing it with the sprite noted in Load. A foreign sprite
    // is shown at once, but the callbacks still wait for OnLoaded.
    if (_isLoaded || _state != ImgState::Sprite || !_image || _image->GetSprite() == _curSprite)
        return;
    _isLoaded = true;
    _curSprite = _image->GetSprite();
    Reveal();
}

// Callbacks that are still waiting are dropped without a call.
void ImgLoader::OnDestroy()
{
    assetHandle->Release();
    _state = ImgState::None;
    ImgLoaderManager::RemoveLoader(*this);
    DropCallbacks();
}

void ImgLoader::Init()
{
    // SetUrl may come before OnStart, and whichever is first does the work. If the object has both
    // components, the image is preferred until a load chooses by path.
    if (std::exchange(_isInit, true))
        return;
    _image = GetComponent<Image>();
    _rawImage = GetComponent<RawImage>();
    _state = _image ? ImgState::Sprite : _rawImage ? ImgState::Texture : ImgState::None;
    if (!ShownPicture())
        SwitchEmpty(true);
}

void ImgLoader::SetUrl(std::string url)
{
    // The empty path is allowed this early, since clearing needs no asset loader.
    if (!url.empty() && !ResourcesMgr::Instance)
        throw Error("\"{}\" cannot be loaded before the asset loader has started", url);
    // This is true only before OnStart, when the object may yet be destroyed without OnDestroy;
    // the manager must know its handle slot.
    if (!_isInit) {
        Init();
        ImgLoaderManager::AddLoader(*this);
    }

    // The same path is not loaded again. If it is in place, the new callbacks run at once; if it
    // is still loading, they wait for that load. A new loader's path is empty, so setting it empty
    // changes nothing.
    if (url == _url) {
        if (_isLoaded && !_url.empty())
            Finish(ShownPicture());
        return;
    }
    assetHandle->Release();
    _url = std::move(url);
    if (_url.empty())
        Clear();
    else
        Load();
}

void ImgLoader::Clear()
{
    DropCallbacks();
    _isLoaded = true;
    RemovePicture(_state);
    SwitchEmpty(true);
    // This comes last because SwitchEmpty finds its target through _state. An answer to an earlier
    // load no longer matches from here on, and OnLoaded discards it.
    _state = ImgState::None;
}

void ImgLoader::Load()
{
    _state = StartsWithAny(_url, s_texturePrefixes) ? ImgState::Texture : ImgState::Sprite;
    _isLoaded = false;
    _curSprite = _image ? _image->GetSprite() : nullptr;
    const std::string assetPath = GetMultiLanguageUrl(_url);
    // Prefixes and priorities are matched against the path as given; only the request uses the
    // localised one.
    const uint32_t priority = GetPathLoadPriority(_url, *this);
    if (!Target())
        return;

    // The kind is captured because _state may change before the answer. If the loader is gone by
    // then, the handle has no other owner here and must be released.
    const auto onLoaded = [self = Ref(this), kind = _state](Ref<Object> picture, Ref<HandleBase> handle) {
        if (self)
            self->OnLoaded(kind, picture, std::move(handle));
        else if (handle)
            handle->Release();
    };
    if (_state == ImgState::Texture)
        ResourcesMgr::Instance->LoadTextureAsync(_rawImage, assetPath, priority, onLoaded);
    else
        ResourcesMgr::Instance->LoadSpriteAsync(_image, assetPath, priority, onLoaded);
}

void ImgLoader::OnLoaded(ImgState kind, const Ref<Object>& picture, Ref<HandleBase> handle)
{
    // The asset loader knows only each image's last request, and not that the path has since been taken back.
    if (kind != _state) {
        // It takes the picture off the component that the request was for, which need not be the
        // one now in use.
        RemovePicture(kind);
        if (handle)
            handle->Release();
        return;
    }
    _isLoaded = true;
    // The slot releases what it still holds before it takes the new handle.
    assetHandle->Hold(std::move(handle));
    Reveal();
    Finish(picture);
}

void ImgLoader::Reveal()
{
    SwitchEmpty(false);
    if (!autoSize || !Target())
        return;
    if (_state == ImgState::Texture)
        _rawImage->SetNativeSize();
    else
        _image->SetNativeSize();
}

// Both are taken first: the script's may set the callbacks of the next picture.
void ImgLoader::Finish(const Ref<Object>& picture)
{
    const ScriptFunction script = std::exchange(finishCb, {});
    const Delegate<void()> native = std::exchange(nativeFinishCb, {});
    script(picture);
    if (native)
        native();
}

void ImgLoader::DropCallbacks()
{
    finishCb = {};
    nativeFinishCb = {};
}

// This can be empty in any state, since the object may lack the component that the path asks for.
Ref<Graphic> ImgLoader::Target() const
{
    switch (_state) {
    case ImgState::Sprite: return _image;
    case ImgState::Texture: return _rawImage;
    default: return {};
    }
}

Ref<Object> ImgLoader::ShownPicture() const
{
    if (!Target())
        return {};
    if (_state == ImgState::Texture)
        return _rawImage->GetTexture();
    return _image->GetSprite();
}

void ImgLoader::RemovePicture(ImgState kind)
{
    if (kind == ImgState::Texture && _rawImage)
        _rawImage->SetTexture(nullptr);
    else if (kind == ImgState::Sprite && _image)
        _image->SetSprite(nullptr);
}

// Transparent sets the alpha to exactly 0 or 1, so a half-transparent colour comes back opaque.
// Disable leaves the colour alone.
void ImgLoader::SwitchEmpty(bool isEmpty)
{
    const Ref<Graphic> target = Target();
    if (!target)
        return;
    if (emptyType == EmptyType::Transparent)
        target->SetColor(target->GetColor().WithAlpha(isEmpty ? 0 : 1));
    else
        target->SetEnabled(!isEmpty);
}

} // namespace vandrel
