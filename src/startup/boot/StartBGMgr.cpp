#include "startup/boot/StartBGMgr.h"

#include "core/settings/CommonPath.h"
#include "engine/reflect/TypeBuilder.h"
#include "startup/backend/LoadingPictures.h"

namespace vandrel {

void StartBGMgr::Describe(TypeBuilder<StartBGMgr>& type)
{
    type.ForBoth().Field("_ImgLoader", &StartBGMgr::_ImgLoader);
    type.ForScripts()
        .ReadOnlyField("Instance", &Instance)
        .Function("SetLoginRoleImage", &SetLoginRoleImage, "")
        .Function("ShowPanel", &ShowPanel);
}

void StartBGMgr::OnCreate()
{
    Instance = this;
    SetLoginRoleImage("");
}

void StartBGMgr::SetLoginRoleImage(const std::string& url)
{
    if (Instance && Instance->_ImgLoader)
        LoadingPictures::Load(url.empty() ? CommonPath::GetLoadingBgUrl() : url,
                              Instance->_ImgLoader->GetComponent<Image>());
}

void StartBGMgr::ShowPanel(bool isShow)
{
    if (Instance)
        Instance->GetSceneObject()->SetActive(isShow);
}

} // namespace vandrel
