// Loads a picture by its asset path into the image or raw image on its object, and keeps it loaded while it is shown.
#pragma once

#include "engine/script/ScriptReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "presentation/ui/pictures/ImgLoaderManager.h"

namespace vandrel {

class ImgLoader : public Component {
public:
    // How an image without a picture is hidden.
    enum class EmptyType { Disable, Transparent };

    static void Describe(TypeBuilder<ImgLoader>& type);
    static Ref<ImgLoader> Get(const Ref<SceneObject>& obj);

    // A path with one of these prefixes loads as a texture into the raw image, any other as a sprite into the image.
    static void AddTexturePrefix(std::string prefix) { s_texturePrefixes.push_back(std::move(prefix)); }
    static void ClearTexturePrefix() { s_texturePrefixes.clear(); }

    // A load takes the priority of the longest prefix of its path, or else 0.
    static void SetPathLoadPriority(const std::string& path, uint32_t priority) { _loadPriority[path] = priority; }
    static void ClearLoadPriorityQueue() { _loadPriority.clear(); }
    static uint32_t GetPathLoadPriority(const std::string& url, const ImgLoader& loader);

    // The current language's copy of the art, where the package has one.
    static std::string GetMultiLanguageUrl(const std::string& url);

    // The old picture stays until the new one is there. The empty path clears it at once.
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url);

    // Kept for the scripts; the loader calls neither.
    static inline ScriptFunction SetCacheTextureForPath, UnloadCacheTextureByRenderer;

    EmptyType emptyType = EmptyType::Disable;
    bool autoSize = false;

    // Each is called once, when the picture is in place. The script gets the picture, or nothing after a failure.
    ScriptFunction finishCb;
    Delegate<void()> nativeFinishCb;

private:
    friend class ImgLoaderManager;

    enum class ImgState { None, Sprite, Texture };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Init();
    void Load();
    void Clear();
    void OnLoaded(ImgState kind, const Ref<Object>& picture, Ref<HandleBase> handle);
    void Reveal();
    void Finish(const Ref<Object>& picture);
    void DropCallbacks();

    Ref<Graphic> Target() const;
    Ref<Object> ShownPicture() const;
    void RemovePicture(ImgState kind);
    void SwitchEmpty(bool isEmpty);

    static inline std::vector<std::string> s_texturePrefixes;
    static inline std::map<std::string, uint32_t> _loadPriority;

    Ref<Image> _image;
    Ref<RawImage> _rawImage;
    std::string _url;
    ImgState _state = ImgState::None;
    Ref<Sprite> _curSprite; // what the image showed when the load began
    const Ref<HandleSlot> assetHandle = MakeRef<HandleSlot>();
    bool _isInit = false;
    bool _isLoaded = true; // nothing is pending
};

} // namespace vandrel
