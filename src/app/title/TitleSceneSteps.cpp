// The title's way into the game, and into the introduction.

#include "api/measure/TapjoyWrapper.h"
#include "app/loading/AssetDownloader.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "app/title/DownloadConfirmWindow.h"
#include "app/title/DownloadProgressDescriptor.h"
#include "app/title/IntroductionOverlapDirection.h"
#include "app/title/TitleScene.h"
#include "engine/format/Format.h"
#include "engine/ui/graphics/Text.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/media/BuildServiceManifest.h"
#include "masterdata/MasterManager.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SeManager.h"
#include "sound/SoundManager.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserData.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

constexpr const char* SoundStatus = "サウンド初期化中……";

Ref<GameMainManager> Main() {
    return GameMainManager::Instance();
}

/// True once the sound system runs.
bool StartSound() {
    // Initialize need not finish within the call, so the answer is read again after it. Run as a
    // step, this is asked again until the sound runs, and a further call does not initialize a
    // system that is already up.
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (!sound->IsInitialized()) {
        sound->Initialize();
    }
    return sound->IsInitialized();
}

bool NeedsIntroBattle() {
    return !TutorialManager::Instance()->IsEnd(TutorialId::IntroBattle);
}

} // namespace

void TitleScene::ShowStatus(const std::string& text) {
    ComponentEx::SetText(_titleInfo, text);
}

void TitleScene::ShowFriendCode() {
    // Without user data the text stays as it was. Both ways into the game come through here, from
    // LoadFriendCode and from ShowUser.
    if (const auto& player = Main()->UserData()) {
        _friendCodeText->SetText(Format("ID:{0}", player->Friendcode));
        ComponentEx::SetActive(_friendCodeText, true);
    }
}

// Before the introduction

void TitleScene::ReadyIntroduction() {
    // A new player hears the title as everyone does: its music and ambience, and the start's chime at the tap.
    _steps.SetMethods(this, &Self::BeginIntroduction, &Self::AwaitSound, &Self::PlayMusic, &Self::AwaitOverlay,
                      &Self::OfferIntroduction, &Self::AwaitIntroductionTap, &Self::EnterIntroduction);
}

// The result of InitializeSound is dropped because AwaitSound does the waiting. No step waits for
// the friend code: it appears whenever its routine ends.
void TitleScene::BeginIntroduction() {
    InitializeSound();
    StartRoutine(LoadFriendCode());
}

Routine TitleScene::LoadFriendCode() {
    co_await Main()->LoadUserStatus();
    ShowFriendCode();
}

bool TitleScene::AwaitSound() {
    if (!SoundManager::Instance()->IsInitialized()) {
        return false;
    }
    // Takes away the sound status that InitializeSound put up; no later step of the introduction
    // writes another.
    ShowStatus("");
    return true;
}

bool TitleScene::AwaitOverlay() {
    const Ref<IntroductionOverlapDirection> overlay = IntroductionOverlapDirection::Instance();
    // A missing overlay counts as one that has finished, so the steps cannot hang on it.
    return !overlay || !overlay->IsPlaying();
}

void TitleScene::OfferIntroduction() {
    Main()->SetNowLoading(false);
    // Forgets earlier taps, so that AwaitTap answers only to one made from here on.
    _clicked = false;
    // The introduction's picture has no prompt of its own: a tap before this one would be dropped.
    ShowTapToStart();
}

bool TitleScene::AwaitIntroductionTap() {
    if (!AwaitTap()) {
        return false;
    }
    SeManager::Instance()->PlayTitle(SoundAssets::TITLE::SE049);
    // Only the intro battle cuts the ambience and hits the overlay. EnterIntroduction asks the
    // same question again to choose the scene.
    if (NeedsIntroBattle()) {
        AmbienceManager::Instance()->Stop();
        if (const Ref<IntroductionOverlapDirection> overlay = IntroductionOverlapDirection::Instance()) {
            overlay->Hit();
        }
    }
    return true;
}

bool TitleScene::EnterIntroduction() {
    if (NeedsIntroBattle()) {
        // The swap's own answer is handed on, so the step is not done until the swap says so. The
        // move to the introduction below is done at once.
        return GameSceneManager::Instance()->SwapParallelScene(SceneID::Puzzle);
    }
    GameSceneManager::Instance()->MoveNextScene(SceneID::Introduction);
    return true;
}

// The usual way

void TitleScene::ReadyTitle() {
    // Fetched before the steps are set, since BeginDownload reports its progress to this
    // component.
    _downloadProgress = _progressPrefab.GetComponent<DownloadProgressDescriptor>();
    if (_downloadProgress) {
        Main()->SetNowLoading(true);
    }
    // The steps below fetch the resources themselves, so the state that asked for it is over.
    if (NetWorkError == NetWorkErrorType::UpdateResource) {
        NetWorkError = NetWorkErrorType::None;
    }
    // Master data comes before the content check, and content before the user data. Failures are
    // acted on in AwaitMaster, BeginUserData, ShowUser and OfferStart; the content steps between
    // them only stop waiting and let a failure through.
    _steps.SetMethods(this, &Self::InitializeSound, &Self::PlayMusic, &Self::ReloadMaster, &Self::AwaitMaster,
                      &Self::MeasureContent, &Self::AwaitConsent, &Self::BeginDownload, &Self::AwaitDownload,
                      &Self::BeginUserData, &Self::AwaitUserData, &Self::ShowUser, &Self::OfferStart, &Self::AwaitTap,
                      &Self::EnterGame);
}

bool TitleScene::InitializeSound() {
    // AwaitTap locks the back key, so a new run of the steps has to free it.
    _lockBackKey = false;
    ShowStatus(SoundStatus);
    return StartSound();
}

void TitleScene::PlayMusic() {
    BgmManager::Instance()->PlayTitle(SoundAssets::TITLE::BGM_01_title);
    AmbienceManager::Instance()->PlayTitle(SoundAssets::TITLE::ME_001);
}

void TitleScene::ReloadMaster() {
    Log::Info("master load begin");
    ShowStatus("マスターのダウンロード中……");
    MasterManager::Instance()->Reload();
}

bool TitleScene::AwaitMaster() {
    // A failure also ends the wait, because the master may then never be loaded.
    if (!MasterManager::Instance()->IsMasterLoaded() && !IsSendError()) {
        return false;
    }
    Main()->SetNowLoading(false);
    if (CheckErrorAndJump()) {
        // CheckErrorAndJump has already ended these steps, so this one must not report itself as
        // done.
        return false;
    }
    Log::Info("master loaded complete");
    return true;
}

void TitleScene::MeasureContent() {
    // Cleared before the routine starts: OnMeasured sets both, and values from an earlier run
    // would let AwaitConsent pass too soon.
    _stateWait = _needResourceDownload = false;
    Log::Info("data check begin");
    ShowStatus("データチェック中");
    StartRoutine(Util::AssetDownloader::GetAssetDownlodSize(Bind(this, &Self::OnMeasured)));
}

void TitleScene::OnMeasured(const AssetsSizeInfo& size) {
    // Missing voices alone do not call for a download. With 0 for the other content and 500 for
    // the voices, the title goes on without a window, unless the voices are forced.
    if (!_voicesForceDownload && size.OtherThanVoicesSize <= 0) {
        Log::Info("no download");
        _stateWait = true;
        return;
    }
    Log::Info("need download");
    Main()->SetNowLoading(false);
    _needResourceDownload = true;

    // The answer only settles whether the voices come along; forced voices override a no. Setting
    // _stateWait is what releases AwaitConsent.
    const Action<bool> onClose = Bind(this, [this](bool withVoices) {
        _needsVoicesDownload = withVoices || _voicesForceDownload;
        _stateWait = true;
    });
    if (_voicesForceDownload) {
        _downloadConfirmWindow->OpenAllResources(size.AllMBSize, onClose);
    } else if (size.VoicesSize < 1) {
        _downloadConfirmWindow->OpenNotIncludesVoices(size.AllMBSize, onClose);
    } else {
        // The only case with a real choice, so the window gets both sizes: everything, and
        // everything but the voices.
        _downloadConfirmWindow->OpenIncludesVoices(size.AllMBSize, size.OtherThanVoicesMBSize, onClose);
    }
}

bool TitleScene::AwaitConsent() {
    // _stateWait is also set when there is nothing to download, so both flags are needed before
    // the progress display is shown.
    if (_needResourceDownload && _stateWait) {
        _progressPrefab.ChangeActiveGameObject(true);
    }
    if (!_stateWait && !IsSendError()) {
        return false;
    }
    Log::Info("GetAssetDownlodSize : _needResourceDownload[{}]", _needResourceDownload ? "True" : "False");
    return true;
}

void TitleScene::BeginDownload() {
    // A failure is passed over here and left to BeginUserData.
    if (!_needResourceDownload || IsSendError()) {
        return;
    }
    Log::Info("download start");
    Main()->SetNowLoading(true);
    // Still set from the consent. Unless it is cleared before the download starts, AwaitDownload
    // would pass at once.
    _stateWait = false;

    const auto progress = Bind(_downloadProgress, [view = _downloadProgress](double ratio, int step, int steps) {
        view->SetProgress(static_cast<float>(ratio), step, steps);
    });
    const auto done = Bind(this, [this] {
        _stateWait = true;
        _progressPrefab.ChangeActiveGameObject(false);
    });
    StartRoutine(Util::AssetDownloader::Download(_needsVoicesDownload, Bind(this, &Self::ShowStatus), progress, done));
}

bool TitleScene::AwaitDownload() {
    // After a failure the done callback may never come, so the step must not wait for _stateWait.
    if (!_needResourceDownload || IsSendError()) {
        return true;
    }
    if (_stateWait) {
        Log::Info("download finish");
    }
    return _stateWait;
}

bool TitleScene::BeginUserData() {
    // The first check since the master was loaded: it catches what went wrong while measuring,
    // asking or downloading.
    if (CheckErrorAndJump()) {
        return false;
    }
    ShowStatus("ユーザーデータ取得中……");
    StartRoutine(LoadUserData());
    return true;
}

Routine TitleScene::LoadUserData() {
    co_await Main()->LoadUserData();
    co_await NextFrame();
    _userDataLoaded = true;
}

bool TitleScene::AwaitUserData() {
    // Two independent things must have happened, the user data and a Tapjoy status other than
    // None; a failure alone ends the wait.
    return (_userDataLoaded && TapjoyWrapper::Status() != TapjoyStatus::None) || IsSendError();
}

bool TitleScene::ShowUser() {
    if (CheckErrorAndJump()) {
        return false;
    }
    const auto build = BuildServiceManifestLoader::Load();
    ShowStatus(Format("UserId:{0} {1}", KestroFW::Orvane::UserId(),
                      build ? Format("Build is {0} #{1}", build->buildTargetName, build->buildNumber) : ""));
    ShowFriendCode();
    return true;
}

bool TitleScene::OfferStart() {
    Main()->SetNowLoading(false);
    // Failures can still arrive after ShowUser, so this is the last check before the player may
    // tap.
    if (CheckErrorAndJump()) {
        return false;
    }
    _clicked = false;
    ShowTapToStart();
    return true;
}

void TitleScene::ShowTapToStart() {
    // A prompt that is already there is kept, so repeated calls do not stack up copies.
    if (!_tapToStart) {
        _tapToStart = Instantiate(_tapToStartPrefab);
    }
}

bool TitleScene::AwaitTap() {
    if (_clicked) {
        // From the accepted tap on the scene is being left, and the back key must not interfere.
        _lockBackKey = true;
    }
    return _clicked;
}

void TitleScene::EnterGame() {
    // Merely asks when the sound already runs. The result is not waited for, so the tap leads on
    // either way.
    StartSound();
    SeManager::Instance()->PlayTitle(SoundAssets::TITLE::SE049);
    GameSceneManager::Instance()->MoveNextScene(SceneID::Junction);
}

} // namespace Tamsel
