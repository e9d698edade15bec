// The loading screen's message box, with one button or two.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace vandrel {

class NoticePanel {
public:
    struct Choice {
        std::string text;
        std::function<void()> callback; // may be empty
    };

    // Takes charge of the panel and hides it. `onClosed` runs after every button press, while `owner` lives.
    void Bind(const Component& owner, const Ref<SceneObject>& panel, const std::function<void()>& onClosed);

    // A new notice replaces the one on show. One that is opened from a button's callback closes with that press.
    void Show(const std::string& message, Choice only);
    void Show(const std::string& message, Choice left, Choice right);

private:
    struct NoticeButton {
        void Offer(Choice choice);

        Ref<SceneObject> object;
        Ref<Text> label;
        std::function<void()> callback;
    };

    void Open(const std::string& message, bool hasPair);
    void Press(NoticeButton& button);

    Ref<SceneObject> m_objNotice;
    Ref<Text> m_labelMessage;
    NoticeButton m_btn, m_btn1, m_btn2;
};

} // namespace vandrel
