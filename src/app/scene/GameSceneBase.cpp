/*
 * Gives screens their shared start-up, music, tips and error handling. Creating a screen first
 * makes sure that the application is starting, then runs the screen's own set-up. ReadyScene comes
 * later and waits for the main manager and the sound before it touches music or tips. Network
 * errors are logged, turned into a text key and end in a return to the title.
 */
#include "app/scene/GameSceneBase.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Strings.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "sound/download/MediaDownloader.h"

namespace Tamsel {
namespace {

const char* TextKeyOf(NetWorkErrorType error) {
    switch (error) {
    case NetWorkErrorType::Maintenance:
        return "ErrorTimeOut";
    case NetWorkErrorType::AuthFailed:
        return "ErrorAuthFailed";
    case NetWorkErrorType::BadRequest:
        return "ErrorBadRequest";
    case NetWorkErrorType::UpdateResource:
        return "ErrorNetMustResourceUpdate";
    case NetWorkErrorType::UpdateApp:
        return "ErrorNetMustAppUpdate";
    case NetWorkErrorType::UpdateUser:
        return "NeedUserUpdate";
    default:
        // A server that said it was too busy was reached, and is told as busy.
        return KestroFW::Orvane::Http_IsServerBusy() ? "ErrorServerBusy" : "ErrorNetWorkFaild";
    }
}

} // namespace

void GameSceneCommon::AwakeObject() {
    // Does nothing once the scene manager exists. Otherwise it only begins the loading, so
    // AwakeScene must not count on the managers.
    GameSceneManager::LoadGameMainScene(this);
    AwakeScene();
}

Routine GameSceneCommon::ReadyScene(ParamArgumentsPtr) {
    // The steps below use managers that are set up by then, so this wait has to come first.
    co_await Until([] { return GameMainManager::Instance()->IsInitializedFirst; });
    co_await ReadySound();
    PlaySceneMusic();
    // Resetting before the virtual call lets an overriding SetSceneTips start from this scene's
    // tips, not those of the screen before.
    GameSceneManager::Instance()->ResetTips(GetSceneID());
    SetSceneTips();
}

Routine GameSceneCommon::ReadySound() {
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound->IsInitialized()) {
        sound->Initialize();
    }
    // Initialisation may go on after the call returns. Capturing by reference is fine here, as the
    // local lives in the routine's frame throughout the wait.
    co_await Until([&] { return sound->IsInitialized(); });
    if (NeedsWaitSoundPreload()) {
        co_await Until([&] { return sound->Downloader()->IsCheckedDownloadList(); });
    }
    // The resident sounds are requested but not awaited, and are skipped when they have been
    // reloaded already.
    if (NeedsReloadResidentSounds() && !sound->IsReloadedResident()) {
        sound->LoadResidentSounds();
    }
}

void GameSceneCommon::PlaySceneMusic() const {
    const SceneSetting* setting = GameSceneManager::Instance()->GetSetting(GetSceneID());
    // A scene without a setting is treated like one with an empty cue: neither that nor "none"
    // starts or stops anything, so the music that is playing goes on. "home" picks its sounds by
    // time zone instead of naming a cue.
    const std::string cue = setting ? setting->BgmCueName() : "";
    if (Strings::EqualsIgnoreCase(cue, "home")) {
        GameMainManager::Instance()->PlayHomeTimeZoneSounds();
    } else if (!cue.empty() && !Strings::EqualsIgnoreCase(cue, "none")) {
        BgmManager::Instance()->PlayCommon(cue);
    }
}

void GameSceneCommon::SetSceneTips() {
    GameSceneManager::Instance()->ResetTips(GetSceneID());
}

void GameSceneCommon::LogError(NetWorkErrorType error) const {
    Log::Warning("Receved NetWorkError[ {} ] : Scene = {}", EnumToString(error), EnumToString(GetSceneID()));
}

void GameSceneCommon::OnErrorRecever(NetWorkErrorType error) {
    LogError(error);
    ReturnTitleCommon(TextKeyOf(error));
}

bool GameSceneCommon::Operable() const {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // The cast picks the interface part of this object, the type that the stack holds. Before the
    // scene manager exists no screen is operable.
    return scenes && scenes->CurrentScene() == static_cast<const IGameSceneBase*>(this);
}

void GameSceneCommon::ReturnTitleCommon(const std::string& key) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Without a network manager there is nobody to show the message, and the call ends silently.
    if (main->NetworkManager()) {
        main->NetworkManager()->DispReturnTitle(main->GetCommonTxt(key));
    }
}

void GameSceneCommon::DispErrorConfirm(const std::string& key, Action<> onResult) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The dialog's answer is dropped: onResult runs whichever way it closes.
    main->OpenDialogOK("", main->GetCommonTxt(key), [onResult](bool) { onResult(); });
}

} // namespace Tamsel
