/*
 * Puts packed content behind the test's web server and sets up ResourcesMgr on it. Serve has to
 * come before SetUpPackage, because it sets the CDN address and makes the manager when there is
 * none. SetUpPackage then steps frames until the manager reports success, or throws with the
 * errors taken so far.
 */
#include "support/LoaderTest.h"

#include "core/settings/GameSetting.h"
#include "engine/platform/Application.h"

namespace vandrel::test {

void LoaderTest::StartLoader(std::string_view description)
{
    Install(description);
    SetUpPackage();
}

void LoaderTest::StartLoaderOnSample()
{
    Serve(BuildFolder() / "cdn");
    SetUpPackage();
}

void LoaderTest::Install(std::string_view description)
{
    content.Pack(description);
    // Skipped when the link is there from an earlier Install, since creating it again would throw.
    if (!IsFolder(content.App() / "lib"))
        fs::create_directory_symlink(BuildFolder() / "app/lib", content.App() / "lib");
    ApplicationInfo info = Application::Info();
    info.appFolder = content.App();
    Application::Configure(info);
    Serve(content.Cdn());
}

void LoaderTest::Serve(const fs::path& cdn)
{
    server.ServeFolder(cdn);
    GameSetting::CDNUrl = server.Url();
    if (!ResourcesMgr::Instance)
        SceneObject::New("Boot")->AddComponent<ResourcesMgr>()->GetSceneObject()->KeepAcrossScenes();
}

void LoaderTest::SetUpPackage()
{
    ResourcesMgr::Instance->RestartLuaDestroyCaskel();
    ResourcesMgr::Instance->StartInit(nullptr);
    if (!RunUntil([] { return ResourcesMgr::Instance->bCaskelInitSuccess; }))
        throw Error("the package was not set up: {}", testing::PrintToString(TakeErrors()));
}

} // namespace vandrel::test
