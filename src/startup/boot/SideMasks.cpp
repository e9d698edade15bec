#include "startup/boot/SideMasks.h"

#include "content/package/Caskels.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "presentation/common/ReferenceScreen.h"
#include "presentation/ui/pictures/ImgLoader.h"

namespace vandrel {
namespace {

constexpr double kWatchSeconds = 1;

// Active or not.
Ref<SceneObject> FindOnCanvas(std::string_view path)
{
    const Ref<SceneObject> canvas = SceneObject::Find("UIRoot/UICanvas");
    const Ref<Transform> found = canvas ? canvas->GetTransform()->Find(path) : nullptr;
    return found ? found->GetSceneObject() : nullptr;
}

template <class T>
Ref<T> FindOnCanvas(std::string_view path)
{
    const Ref<SceneObject> object = FindOnCanvas(path);
    return object ? object->GetComponent<T>() : nullptr;
}

bool HasEveryPart()
{
    const std::array parts = {FindOnCanvas("LeftMask"), FindOnCanvas("RightMask"), FindOnCanvas("LayerRoot"),
                              FindOnCanvas("StartBGPanel"), FindOnCanvas("LoadingPanel")};
    if (std::ranges::any_of(parts, [](const Ref<SceneObject>& part) { return !part; })) {
        Log::Error("找不到必要的UI对象");
        return false;
    }
    if (std::ranges::any_of(parts, [](const Ref<SceneObject>& part) { return !part->GetUiRect(); })) {
        Log::Error("找不到必要的UiRect组件");
        return false;
    }
    return true;
}

void PlaceMask(UiRect& mask, float x, Vector2 size, bool isShown)
{
    mask.SetAnchoredPosition({x, mask.AnchoredPosition().y});
    mask.SetSizeDelta(size);
    mask.GetSceneObject()->SetActive(isShown);
}

void SizePictures(float side)
{
    const Ref<UiRect> left = FindOnCanvas<UiRect>("LeftMask/Image"), right = FindOnCanvas<UiRect>("RightMask/Image");
    if (!left || !right)
        return;
    left->SetSizeDelta({side, side});
    right->SetSizeDelta({side, side});
}

void SetPanelMargins(UiRect& panel, float margin)
{
    panel.SetOffsets({margin, panel.OffsetMin().y}, {-margin, panel.OffsetMax().y});
}

void Fit(Vector2 screen, bool sizesPictures)
{
    const bool isWide = screen.x / screen.y > kReferenceAspect;
    if (const Ref<SceneObject> left = FindOnCanvas("LeftMask"); left && !isWide && !left->IsActiveSelf())
        return Log::Info("屏幕宽度: {} ≤ 720, 隐藏遮罩", screen.x);
    if (!HasEveryPart())
        return;

    const float pixelsPerUnit = screen.y / kReferenceHeight;
    const float band = (screen.x - screen.y * kReferenceAspect) * 0.5f / pixelsPerUnit;
    PlaceMask(*FindOnCanvas<UiRect>("LeftMask"), band, {band, kReferenceHeight}, isWide);
    PlaceMask(*FindOnCanvas<UiRect>("RightMask"), 0, {band, kReferenceHeight}, isWide);
    if (sizesPictures)
        SizePictures(std::max(band, kReferenceHeight));
    for (const char* const panel : {"LayerRoot", "StartBGPanel", "LoadingPanel"})
        SetPanelMargins(*FindOnCanvas<UiRect>(panel), isWide ? band : 0);
    Log::Info("屏幕宽度: {}, 边距: {}, 已设置遮罩和LayerRoot边距", screen.x, band);
}

// The masks' pictures are named without an extension, but the package finds an asset only by its whole path.
std::string WholePathOf(const std::string& picture)
{
    for (const char* const extension : {"", ".png", ".jpg"})
        if (Caskels::CheckLocationValid(picture + extension))
            return picture + extension;
    return picture;
}

void LoadPackagePictures()
{
    const Ref<ImgLoader> left = FindOnCanvas<ImgLoader>("LeftMask/Image");
    const Ref<ImgLoader> right = FindOnCanvas<ImgLoader>("RightMask/Image");
    if (!left || !right)
        return;
    left->SetUrl(WholePathOf("Assets/ArtResources/UI/DynamicTextures/Loading/vxbkBg"));
    right->SetUrl(WholePathOf("Assets/ArtResources/UI/DynamicTextures/Loading/vxbkBg2"));
}

void ShowBuiltInPicture(const std::string& name)
{
    const Ref<Sprite> sprite = Resources::Load<Sprite>(name);
    if (!sprite)
        return Log::Error("未找到遮罩图片: {}", name);
    for (const char* const mask : {"LeftMask", "RightMask"})
        if (const Ref<Image> image = FindOnCanvas<Image>(mask))
            image->SetSprite(sprite);
}

} // namespace

void SideMasks::UpdateMask()
{
    Fit(Screen::Size(), true);
}

void SideMasks::UpdateMask(float width, float height)
{
    if (!IsFinite(Vector2(width, height)) || width <= 0 || height <= 0)
        throw Error("{} x {} is no size of a screen", width, height);
    Fit({width, height}, false);
}

void SideMasks::SetMaskImageByType(int maskType)
{
    if (maskType == 2)
        LoadPackagePictures();
    else
        ShowBuiltInPicture(maskType == 1 ? "border1" : "border");
}

Routine SideMasks::WatchScreenSize()
{
    lastScreenWidth = Screen::Width();
    lastScreenHeight = Screen::Height();
    while (true) {
        co_await WaitSeconds(kWatchSeconds);
        if (lastScreenWidth == Screen::Width() && lastScreenHeight == Screen::Height())
            continue;
        Log::Info("Screen size changed: {}x{} -> {}x{}", lastScreenWidth, lastScreenHeight, Screen::Width(),
                  Screen::Height());
        lastScreenWidth = Screen::Width();
        lastScreenHeight = Screen::Height();
        UpdateMask();
    }
}

} // namespace vandrel
