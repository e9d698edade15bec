// The loading screen: a bar that eases towards the values that start-up sets, some lines of text, and the notices
// through which failures reach the user. It closes itself when the bar is full.
// The static operations act on the live screen, and do nothing while there is none.
#pragma once

#include "core/loading/ImageFadeOut.h"
#include "core/loading/NoticePanel.h"
#include "engine/widgets/Slider.h"

namespace vandrel {

class MainProcess : public Component {
public:
    using Callback = std::function<void()>;

    static void Describe(TypeBuilder<MainProcess>& type);

    static void Show();
    static void Hide();

    // Eases the bar there over so many frames. Without frames, or backwards, it goes at once.
    static void SetProgress(float value, int frames);

    static void SetText(const std::string& text);
    static void SetTips(bool isShow);
    static void SetSystemText(const std::string& text);
    static void SetVersion(const std::string& local, const std::string& server);
    static void SetDeviceId(const std::string& id);

    // For when the screen closes. A script function replaces the last one; native callbacks add up.
    static void SetFinishCallback(ScriptFunction function);
    static void SetFinishCallback(Callback callback);

    // A hidden screen comes up for as long as its notice stands.
    static void ShowNotice(const std::string& message, const std::string& buttonText, Callback callback);
    static void ShowNotice2(const std::string& message, const std::string& btnText1, Callback btnCallback1,
                            const std::string& btnText2, Callback btnCallback2);

    // The notice of start-up's network failures.
    static void ShowRetryNotice(Callback retry);

    void ShowLoading(bool isShow);
    void ShowRemoveBtn(bool isShow);
    float GetProgressValue() const { return m_slider->GetValue(); }

    static inline Ref<MainProcess> Instance;

    // Raised when the user has confirmed that the cache is to be cleared.
    static inline Event<> clearCacheConfirmed;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FindChildren();
    void FindSplash();
    void SetBar(float value);
    void EaseBar();
    void CloseIn(float seconds);
    void Close();
    void ComeUpForNotice();
    void OnNoticeClosed();
    static void ConfirmClearCache();

    Ref<Slider> m_slider;
    Ref<Text> m_labelSlider;
    int percent = -1;
    float m_progressRunValue = 0;
    int m_progressRunFrame = 0;

    bool m_isNeedClose = false;
    double m_closeTime = 0;
    Event<> m_finishCallback;
    ScriptFunction m_finishCallbackLua;

    Ref<SceneObject> tipsContent;
    Ref<Text> m_label, m_tips, m_systemLabel, m_localVersion, m_serverVersion, m_deviceId;
    Ref<SceneObject> m_btnRemove, m_btnRemoveRoro;
    bool _isDefaultLanguage = true;

    NoticePanel notice;
    bool isUpForNotice = false;
    Ref<ImageFadeOut> _fadeOut;
};

} // namespace vandrel
