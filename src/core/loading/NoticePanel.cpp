#include "core/loading/NoticePanel.h"

#include "core/loading/RequiredChild.h"
#include "engine/widgets/Button.h"

namespace vandrel {

void NoticePanel::Bind(const Component& owner, const Ref<SceneObject>& panel, const std::function<void()>& onClosed)
{
    const auto bind = [&](NoticeButton& button, std::string_view path) {
        button.object = RequiredChild(*panel, path);
        button.label = RequiredChild<Text>(*button.object, "Text");
        RequiredChild<Button>(*panel, path)->onClick.Add(&owner, [this, &button, onClosed] {
            Press(button);
            onClosed();
        });
    };
    m_objNotice = panel;
    m_labelMessage = RequiredChild<Text>(*panel, "Panel/_txtContent");
    bind(m_btn, "Panel/_layout2/_btnOK");
    bind(m_btn1, "Panel/_layout2/_btnLeft");
    bind(m_btn2, "Panel/_layout2/_btnRight");
    panel->SetActive(false);
}

void NoticePanel::Show(const std::string& message, Choice only)
{
    m_btn.Offer(std::move(only));
    Open(message, false);
}

void NoticePanel::Show(const std::string& message, Choice left, Choice right)
{
    m_btn1.Offer(std::move(left));
    m_btn2.Offer(std::move(right));
    Open(message, true);
}

void NoticePanel::NoticeButton::Offer(Choice choice)
{
    label->SetText(std::move(choice.text));
    callback = std::move(choice.callback);
}

void NoticePanel::Open(const std::string& message, bool hasPair)
{
    m_labelMessage->SetText(message);
    m_btn.object->SetActive(!hasPair);
    m_btn1.object->SetActive(hasPair);
    m_btn2.object->SetActive(hasPair);
    m_objNotice->SetActive(true);
}

void NoticePanel::Press(NoticeButton& button)
{
    if (const std::function<void()> callback = std::exchange(button.callback, nullptr))
        Guarded(callback);
    if (m_objNotice)
        m_objNotice->SetActive(false);
}

} // namespace vandrel
