// The picture behind the loading screen and the login.
#pragma once

#include "presentation/ui/pictures/ImgLoader.h"

namespace vandrel {

class StartBGMgr : public Component {
public:
    static void Describe(TypeBuilder<StartBGMgr>& type);

    // The empty address stands for the default loading picture. Both do nothing without a live background.
    static void SetLoginRoleImage(const std::string& url);
    static void ShowPanel(bool isShow);

    static inline Ref<StartBGMgr> Instance;

private:
    void OnCreate() override;

    Ref<ImgLoader> _ImgLoader; // marks the object whose image shows the picture
};

} // namespace vandrel
