#include "core/loading/MainProcess.h"

#include "core/loading/RequiredChild.h"
#include "core/localisation/LangUtilText.h"
#include "core/settings/GameSetting.h"
#include "core/system/PlatformUtility.h"
#include "engine/base/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"

namespace vandrel {
namespace {

constexpr float kLargestProgress = 100;
constexpr float kCloseDelayAfterEasing = 0.2f;
constexpr float kCloseDelayAfterJump = 0.3f;

std::string WithoutLastPart(const std::string& version)
{
    return version.substr(0, version.rfind('.'));
}

} // namespace

void MainProcess::Describe(TypeBuilder<MainProcess>& type)
{
    type.ForScripts()
        .ReadOnlyField("Instance", &Instance)
        .Function("Show", &Show)
        .Function("Hide", &Hide)
        .Function("SetProgress", &SetProgress, 0)
        .Function("SetText", &SetText)
        .Function("SetTips", &SetTips)
        .Function("SetSystemText", &SetSystemText)
        .Function("SetVersion", &SetVersion)
        .Function("SetDeviceId", &SetDeviceId)
        .Function("SetFinishCallback", [](ScriptFunction function) { SetFinishCallback(std::move(function)); })
        .Function("ShowNotice", &ShowNotice, nullptr)
        .Function("ShowNotice2", &ShowNotice2, nullptr)
        .Method("ShowLoading", &MainProcess::ShowLoading)
        .Method("ShowRemoveBtn", &MainProcess::ShowRemoveBtn)
        .Method("GetProgressValue", &MainProcess::GetProgressValue);
}

void MainProcess::OnCreate()
{
    const Ref<SceneObject> screen = GetSceneObject();
    FindChildren();
    notice.Bind(*this, RequiredChild(*screen, "MsgPanel"), [this] { OnNoticeClosed(); });
    for (const Ref<SceneObject>& button : {m_btnRemove, m_btnRemoveRoro})
        button->GetComponent<Button>()->onClick.Add(this, &ConfirmClearCache);
    Instance = this;
    screen->SetActive(false);

    m_systemLabel->GetSceneObject()->SetActive(PlatformUtility::IsEditor());
    _isDefaultLanguage = GameSetting::LanguageSign.empty() || EqualsIgnoreCase(GameSetting::LanguageSign, "CN");
    ShowRemoveBtn(!PlatformUtility::IsWebGL());
    FindSplash();
    RequiredChild(*screen, "_txtWarning")->SetActive(_isDefaultLanguage);
}

void MainProcess::FindChildren()
{
    const SceneObject& screen = *GetSceneObject();
    m_slider = RequiredChild<Slider>(screen, "_sliderProgress");
    tipsContent = RequiredChild(screen, "TipsContent");
    m_labelSlider = RequiredChild<Text>(screen, "TipsContent/_txtProgress");
    m_label = RequiredChild<Text>(screen, "TipsContent/_txtDesc");
    m_tips = RequiredChild<Text>(screen, "TipsContent/_txtTips");
    m_systemLabel = RequiredChild<Text>(screen, "LeftUpper/_txtSystem");
    m_localVersion = RequiredChild<Text>(screen, "RightDown/_localVersion");
    m_serverVersion = RequiredChild<Text>(screen, "RightDown/_serverVersion");
    m_deviceId = RequiredChild<Text>(screen, "RightDown/_deviceId");
    m_btnRemove = RequiredChild<Button>(screen, "LeftUpper/btnRemove")->GetSceneObject();
    m_btnRemoveRoro = RequiredChild<Button>(screen, "LeftUpper/btnRemoveRoro")->GetSceneObject();
}

void MainProcess::FindSplash()
{
    const Ref<SceneObject> splash = SceneObject::Find("UIRoot/UICanvas/BG");
    _fadeOut = splash ? splash->GetComponent<ImageFadeOut>() : nullptr;
    if (!_fadeOut || !GameSetting::isBlockFlashScreen)
        return;
    splash->SetActive(false);
    _fadeOut->fadeOver = true;
}

void MainProcess::Show()
{
    if (!Instance)
        return;
    Instance->isUpForNotice = false;
    Instance->GetSceneObject()->SetActive(true);
    SetText("");
    SetProgress(0, 0);
}

void MainProcess::Hide()
{
    if (!Instance)
        return;
    Instance->isUpForNotice = false;
    Instance->m_finishCallbackLua = {};
    Instance->m_finishCallback.Clear();
    Instance->GetSceneObject()->SetActive(false);
}

void MainProcess::SetProgress(float value, int frames)
{
    if (!Instance)
        return;
    MainProcess& screen = *Instance;
    value = value > 0 ? std::min(value, kLargestProgress) : 0;
    const bool jumps = frames <= 0 || screen.GetProgressValue() >= value;
    screen.m_progressRunValue = value;
    screen.m_progressRunFrame = jumps ? 0 : frames;
    if (!jumps)
        return;
    screen.SetBar(value);
    if (value >= 1)
        screen.CloseIn(kCloseDelayAfterJump);
}

void MainProcess::SetText(const std::string& text)
{
    if (Instance)
        Instance->m_label->SetText(text);
}

void MainProcess::SetTips(bool isShow)
{
    if (Instance)
        Instance->m_tips->GetSceneObject()->SetActive(isShow);
}

void MainProcess::SetSystemText(const std::string& text)
{
    if (Instance)
        Instance->m_systemLabel->SetText(text);
}

void MainProcess::SetVersion(const std::string& local, const std::string& server)
{
    if (!Instance)
        return;
    Instance->m_localVersion->SetText(FormatText(LangUtilText::Get("本地版本：{0}"), {WithoutLastPart(local)}));
    Instance->m_serverVersion->SetText(FormatText(LangUtilText::Get("最新版本：{0}"), {WithoutLastPart(server)}));
}

void MainProcess::SetDeviceId(const std::string& id)
{
    if (Instance)
        Instance->m_deviceId->SetText(FormatText(LangUtilText::Get("设备ID:{0}"), {id}));
}

void MainProcess::SetFinishCallback(ScriptFunction function)
{
    if (Instance)
        Instance->m_finishCallbackLua = std::move(function);
}

void MainProcess::SetFinishCallback(Callback callback)
{
    if (Instance)
        Instance->m_finishCallback.Add(std::move(callback));
}

void MainProcess::ShowNotice(const std::string& message, const std::string& buttonText, Callback callback)
{
    if (!Instance)
        return;
    Instance->notice.Show(message, {buttonText, std::move(callback)});
    Instance->ComeUpForNotice();
}

void MainProcess::ShowNotice2(const std::string& message, const std::string& btnText1, Callback btnCallback1,
                              const std::string& btnText2, Callback btnCallback2)
{
    if (!Instance)
        return;
    Instance->notice.Show(message, {btnText1, std::move(btnCallback1)}, {btnText2, std::move(btnCallback2)});
    Instance->ComeUpForNotice();
}

void MainProcess::ShowRetryNotice(Callback retry)
{
    ShowNotice(LangUtilText::Get("当前网络状态不稳定，请检查网络后重新连接"), LangUtilText::Get("重试"),
               std::move(retry));
}

void MainProcess::ShowLoading(bool isShow)
{
    m_slider->GetSceneObject()->SetActive(isShow);
    tipsContent->SetActive(isShow);
}

void MainProcess::ShowRemoveBtn(bool isShow)
{
    m_btnRemove->SetActive(isShow && _isDefaultLanguage);
    m_btnRemoveRoro->SetActive(isShow && GameSetting::LanguageSign == "Roro");
}

void MainProcess::OnUpdate()
{
    if (Instance != this || isUpForNotice || (_fadeOut && _fadeOut->IsShowing()))
        return;
    if (m_isNeedClose && Time::Realtime() > m_closeTime)
        return Close();
    EaseBar();
    if (!m_isNeedClose && GetProgressValue() >= 1)
        CloseIn(kCloseDelayAfterEasing);
}

void MainProcess::SetBar(float value)
{
    m_slider->SetValue(value);
    const int shown = ToInt(GetProgressValue() * 100);
    if (std::exchange(percent, shown) != shown)
        m_labelSlider->SetText(fmt::format("{}%", shown));
}

void MainProcess::EaseBar()
{
    const float bar = GetProgressValue();
    if (m_progressRunFrame <= 0 || m_progressRunValue <= bar)
        return;
    // The last step lands on the target itself, whatever the rounding.
    SetBar(m_progressRunFrame == 1 ? m_progressRunValue : bar + (m_progressRunValue - bar) / m_progressRunFrame);
    --m_progressRunFrame;
}

void MainProcess::CloseIn(float seconds)
{
    m_isNeedClose = true;
    m_closeTime = Time::Realtime() + seconds;
}

void MainProcess::Close()
{
    m_isNeedClose = false;
    m_finishCallback();
    m_finishCallbackLua();
    Hide();
}

// A restart of the scripts can fail long after the screen has closed, and a notice that nobody sees would strand it.
void MainProcess::ComeUpForNotice()
{
    if (GetSceneObject()->IsActiveSelf())
        return;
    isUpForNotice = true;
    GetSceneObject()->SetActive(true);
}

void MainProcess::OnNoticeClosed()
{
    if (IsAlive() && std::exchange(isUpForNotice, false))
        GetSceneObject()->SetActive(false);
}

void MainProcess::ConfirmClearCache()
{
    ShowNotice2(
        LangUtilText::Get("该功能会清除游戏缓存，请谨慎使用或在GM指导下使用，是否确定清除缓存并重启游戏?"),
        LangUtilText::Get("重启游戏"), [] { clearCacheConfirmed(); }, LangUtilText::Get("取消"), nullptr);
}

} // namespace vandrel
