/*
 * Chooses between the game, the review mode and the mini-games for a store build. InitIOSPHP and
 * CheckAuditTimeOut send their requests through GameStart::CheckInit and decide in its callback
 * from the init data. The paths end in StartIOSGame, which rejoins the boot at InitGameSDK, or in
 * StartSmallGame, which loads another scene instead. GameStart::Instance therefore has to be set
 * before InitIOSPHP runs.
 */
#include "startup/boot/ReviewStart.h"

#include "core/ciphers/AssetTools.h"
#include "core/loading/MainProcess.h"
#include "core/settings/CommonPath.h"
#include "core/settings/GameSetting.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "startup/boot/GameStart.h"

namespace vandrel {
namespace {

constexpr const char* kPreOpenPreference = "PRE_OPEN_SERVER";

bool ReplySaysPreOpened()
{
    return GameSetting::GetInitData("PreOpenServer") == "1";
}

void ShowControls(bool showsBar, bool showsClearCache)
{
    if (!MainProcess::Instance)
        return;
    MainProcess::Instance->ShowLoading(showsBar);
    MainProcess::Instance->ShowRemoveBtn(showsClearCache);
}

void TakeFileNames(std::string_view text)
{
    Log::Info("FileListName:\n{}", text);
    const std::vector<std::string> lines = Split(text, '\n');
    // Fewer than two lines throw before either path is changed; lines after the second are
    // ignored.
    if (lines.size() < 2)
        throw Error("FileNameConfig needs two lines: the configuration file and the version file");
    CommonPath::ConfigPathName = Trim(lines[0]);
    CommonPath::VersionPathName = Trim(lines[1]);
}

} // namespace

void ReviewStart::InitIOSArgs()
{
    // The key is set whether or not AbFixed is on, while the file names below are taken only with
    // it.
    if (const Ref<TextAsset> key = Resources::Load<TextAsset>("TimeConfig"))
        AssetTools::Instance().InitMd5Key(key->Text());
    Log::Info("GameSetting.AbFixed= {}", BoolText(GameSetting::AbFixed));
    if (!GameSetting::AbFixed)
        return;
    Log::Info("Start Load: FileNameConfig");
    if (const Ref<TextAsset> names = Resources::Load<TextAsset>("FileNameConfig"))
        TakeFileNames(names->Text());
}

void ReviewStart::InitCameraArgs()
{
    // Reaches only the cameras that exist at the time of the call.
    for (const Ref<Camera>& camera : SceneObject::FindComponents<Camera>())
        camera->allowsHdr = false;
}

void ReviewStart::InitIOSPHP()
{
    Log::Info("GameStart StartIOS...{}", BoolText(GameSetting::UseInit));
    GameStart::ShowInitStep();
    ShowControls(false, false);
    if (!GameSetting::UseInit)
        return StartIOSGame();

    GameSetting::IsPreOpenServer = Prefs::GetInt(kPreOpenPreference) == 1;
    // A device that has once stored the pre-open mark asks the normal domain first, and goes
    // straight to the game while the reply still says "1". Without the mark, or with another
    // reply, the audit check decides.
    if (!GameSetting::IsPreOpenServer)
        return CheckAuditTimeOut();
    Log::Info("Start RequestInitPHP PostInit...");
    GameStart::Instance->CheckInit(GameSetting::InitDomain,
                                   [] { ReplySaysPreOpened() ? StartIOSGame() : CheckAuditTimeOut(); });
}

void ReviewStart::CheckAuditTimeOut()
{
    Log::Info("GameStart CheckAuditTimeOut...{}", BoolText(GameSetting::IsAuditTimeOut));
    if (GameSetting::IsAuditTimeOut) {
        // Once the audit period is over the normal domain is asked, and only "DelayAudit" equal to
        // "1" still leads to the review.
        return GameStart::Instance->CheckInit(GameSetting::InitDomain, [] {
            GameSetting::GetInitData("DelayAudit") == "1" ? StartIOSReview() : StartIOSGame();
        });
    }
    // A mini-game build needs no answer here and enters the review without a request.
    if (GameSetting::MiniGame)
        return StartIOSReview();
    GameStart::Instance->CheckInit(GameSetting::InitAuditDomain, [] {
        if (!ReplySaysPreOpened())
            return StartIOSReview();
        // Stored so that the next start takes the shorter way in InitIOSPHP.
        Prefs::SetInt(kPreOpenPreference, 1);
        StartIOSGame();
    });
}

void ReviewStart::StartIOSReview()
{
    Log::Info("GameStart StartIOSReview...");
    GameSetting::IsAudit = true;
    // Only an explicit "0" hides a control, so any other reply leaves it shown. Both flags are set
    // before StartIOSGame, which reads them.
    GameSetting::ShowLoadingSlider = GameSetting::GetInitData("ShowLoadingSlider") != "0";
    GameSetting::ShowRemoveAndUser = GameSetting::GetInitData("ShowRemoveAndUser") != "0";
    GameSetting::MiniGame ? StartSmallGame() : StartIOSGame();
}

void ReviewStart::StartIOSGame()
{
    Log::Info("GameStart StartIOSGame...{}", BoolText(GameSetting::IsAudit));
    Log::Info("GameSetting.ShowLog:{}", BoolText(GameSetting::ShowLog));
    ShowControls(GameSetting::ShowLoadingSlider, GameSetting::ShowRemoveAndUser);
    GameStart::Instance->InitGameSDK();
}

void ReviewStart::StartSmallGame()
{
    Log::Info("Try Load MiniGameScene ");
    Scenes::LoadAsync("LoginScene");
}

} // namespace vandrel
