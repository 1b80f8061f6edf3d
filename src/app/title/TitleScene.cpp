// The title's preparation and its handling of failures. TitleSceneSteps.cpp has the steps.

#include "app/title/TitleScene.h"
#include "app/scene/SceneID.h"

#include "api/measure/AdjustWrapper.h"
#include "api/measure/TapjoyWrapper.h"
#include "api/records/CurrentQuestRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/title/DownloadConfirmWindow.h"
#include "app/title/IntroductionOverlapDirection.h"
#include "engine/assets/Resources.h"
#include "engine/host/Device.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "framework/Orvane.h"
#include "framework/assets/IAssetBundleFacade.h"
#include "framework/http/HTTPConnection.h"
#include "framework/settings/Deployment.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "ui/buttons/UIButtonObj.h"
#include "userdata/TutorialManager.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/EffectHitNotifier.h"

namespace Tamsel {
namespace {

using Error = NetWorkErrorType;

constexpr const char* BackgroundPath = "Title/TitleUIStainedGlass_Chapter.prefab";
constexpr const char* IntroductionTitlePath = "Introduction/Title/IntroductionTitle";
constexpr double MaintenanceTimeoutSeconds = 10;

/// Most important first.
constexpr std::array Priorities = {Error::Maintenance,  Error::AuthFailed, Error::UpdateApp, Error::UpdateResource,
                                   Error::NetWorkError, Error::BadRequest, Error::TimeOut,   Error::Other};

size_t RankOf(Error error) {
    return std::ranges::find(Priorities, error) - Priorities.begin();
}

bool AllowsPlay(Error state) {
    return state == Error::None || state == Error::UpdateResource || state == Error::UpdateUser;
}

} // namespace

DESCRIBE(TitleScene) {
    FIELDS(_defaultBtn, _titleInfo, _tapToStartPrefab, _progressPrefab, _supportButton, _supportUIPrefab,
           _downloadConfirmWindow, _mainteUI, _friendCodeText);
}

void TitleScene::AwakeScene() {
    // A step that cannot be done ends as a network failure does: with a message and the way back to the title.
    _steps.WhenFailed(Bind(this, [this] { GameSceneCommon::OnErrorRecever(Error::Other); }));
}

Routine TitleScene::ReadyScene(ParamArgumentsPtr args) {
    co_await GameSceneCommon::ReadyScene(args);
    Reset();
    if (args) {
        _voicesForceDownload = ParamArgumentsEx::Get<bool>(args, TamselDefine::TitleSceneArgVoicesForceDownload);
        NetWorkError = ParamArgumentsEx::Get<Error>(args, TamselDefine::TitleError);
    }
    Owner().SetActive(true);

    if (NetWorkError != Error::Maintenance) {
        co_await CheckVersion();
    }
    if (TutorialManager::Instance()->NeedsIntroduction()) {
        ShowIntroductionTitle();
    } else {
        co_await ShowBackground();
    }
    if (NetWorkError == Error::Maintenance) {
        co_await DownloadMaintenanceInfo();
    } else {
        GameMainManager::Instance()->GetAssetDownloadSize();
    }

    _supportButton.SetListener(Bind(this, [this] { _supportUIPrefab.InstantiateOrSetActive(); }));
    _initialized = true;
    Ready();
    co_await NextFrame();
}

void TitleScene::Reset() {
    GameMainManager::Instance()->LockMissionNotify(true);
    BgmManager::Instance()->Stop();
    AmbienceManager::Instance()->Stop();
    _clicked = _userDataLoaded = _initialized = false;
    _needResourceDownload = _needsVoicesDownload = _voicesForceDownload = false;
    _lockBackKey = true;
    ComponentEx::SetActive(_titleInfo, false);
    ComponentEx::SetActive(_friendCodeText, false);
    _downloadConfirmWindow->Init();
}

Routine TitleScene::CheckVersion() {
    const Flag answered;
    GameMainManager::Instance()->CheckVersion(answered.Setter());
    co_await Until([&] { return answered || IsSendError(); });
    NetWorkError = TempNetWorkError;
}

void TitleScene::ShowIntroductionTitle() {
    const Ref<Node> prefab = Resources::Load<Node>(IntroductionTitlePath);
    const Ref<Node> title = prefab ? Instantiate(prefab) : nullptr;
    if (title) {
        title->SetActive(true);
    }
    // A picture that reports its own hit takes the start tap in place of the title's button.
    using Battle::Presentation::IEffectHitNotifier;
    if (const Ref<IEffectHitNotifier> notifier = title ? title->GetComponent<IEffectHitNotifier>() : nullptr) {
        _defaultBtn->SetActive(false);
        _nextButton = nullptr;
        notifier->SetOnHit(Bind(this, [this, earlier = notifier->OnHit()] {
            if (earlier) {
                earlier();
            }
            OnPointerDown();
        }));
    } else {
        BindStartButton(nullptr);
    }

    if (!TutorialManager::Instance()->IsEnd(TutorialId::IntroBattle) && AllowsPlay(NetWorkError)) {
        // Quest (0, 0, 0) is the introduction's battle, which brings its own parameters.
        const auto introduction = std::make_shared<UserCurrentQuestDataResponse>();
        GameSceneManager::Instance()->LoadParallelScene(SceneID::Puzzle,
                                                        ParamArguments::Of({{TamselDefine::Quest, introduction}}));
    }
    if (const Ref<IntroductionOverlapDirection> overlay = IntroductionOverlapDirection::Instance()) {
        overlay->In();
    }
}

Routine TitleScene::ShowBackground() {
    // The lists come behind the sign-in, and a slow one may still be on its way: a picture asked for before it is here
    // would fail as if the server could not be reached. The title waits for it, or for the failure that it reports.
    const std::shared_ptr<IAssetBundleFacade> bundles = GameMainManager::Instance()->AssetBundleFacade();
    co_await Until([&] { return !bundles->IsAssetBundleListComing() || IsSendError(); });
    const int unstored = KestroFW::Orvane::StoreFailures();
    co_await _abTitleBG.LoadCoroutine(BackgroundPath);
    // Without its picture the title would go on as if nothing had happened; the player is told, and tries again. A
    // picture that the device had no room for has been told already, with the disk's words, and the plain start
    // serves.
    if (!_abTitleBG.Ready() && KestroFW::Orvane::StoreFailures() == unstored) {
        OnErrorRecever(Error::NetWorkError);
    }
    BindStartButton(_abTitleBG.Ready() ? Instantiate(_abTitleBG.Resource())->GetComponent<UIButtonObj>() : nullptr);
}

void TitleScene::BindStartButton(Ref<UIButtonObj> button) {
    _defaultBtn->SetActive(!button);
    _nextButton = button ? button : _defaultBtn;
    _nextButton->SetListener(Bind(this, &TitleScene::OnPointerDown));
}

Routine TitleScene::DownloadMaintenanceInfo() {
    using namespace KestroFW;

    const Cell<std::string> body;
    co_await HTTPConnection::Get(
        "maintenance", {{ContentAccessHeader, Deployment::Current().contentAccess}},
        GameMainManager::Instance()->ApplicationSettingManager()->GetCdnDomain() + "maintenance.json",
        [body](auto&, int, auto&, const std::string& text) { body.Set(text); }, [](auto&&...) {},
        TransferOptions::Pinned(MaintenanceTimeoutSeconds));
    MaintenanceInfo = MaintenanceInfomation::From(*body);
    _mainteUI.Ready(MaintenanceInfo);
}

void TitleScene::Ready() {
    if (AllowsPlay(NetWorkError)) {
        TutorialManager::Instance()->NeedsIntroduction() ? ReadyIntroduction() : ReadyTitle();
    } else if (NetWorkError == Error::Maintenance) {
        _steps.Set({});
    } else if (NetWorkError == Error::UpdateApp) {
        _steps.SetMethods(this, &Self::AskForUpdate, &Self::AwaitReturnFromStore);
    } else {
        _steps.SetMethods(this, &Self::HandOnFailure);
    }
    _clicked = false;
}

void TitleScene::EachFrame() {
    if (_initialized) {
        _steps.Update();
    }
}

void TitleScene::DisposeScene() {
    _downloadConfirmWindow->Dispose();
    _clicked = false;
    _steps.Stop();
    _abTitleBG.Dispose();
    Destroy(std::exchange(_tapToStart, nullptr));
    Owner().SetActive(false);
}

bool TitleScene::OnBackButtonRecever() {
    if (!_lockBackKey) {
        GameMainManager::Instance()->OpenGameQuitWindow();
    }
    return !_lockBackKey;
}

void TitleScene::OnPointerDown() {
    _clicked = true;
    AdjustWrapper::TrackEvent(AdjustStatus::GameLogin);
    TapjoyWrapper::TrackEventNewUser(TapjoyStatus::GameLogin);
}

void TitleScene::OnErrorRecever(Error error) {
    Log::Warning("Receved NetWorkError[ {} ] : Scene = {}", EnumToString(error), EnumToString(GetSceneID()));
    const size_t pending = RankOf(TempNetWorkError);
    if (error != Error::None && (RankOf(error) < pending || pending == Priorities.size())) {
        TempNetWorkError = error;
        Log::Info("Apply NetWorkError[ {} ] : Scene = {}", EnumToString(error), EnumToString(GetSceneID()));
    }
}

bool TitleScene::CheckErrorAndJump() {
    if (!IsSendError()) {
        return false;
    }
    const Error error = TempNetWorkError;
    Log::Info("CheckErrorAndJump [ {} ] ", EnumToString(error));
    // A maintenance that is reported while the steps run (a request that timed out is reported so too) ends as
    // elsewhere: with its message and the way back to the title, whose version check shows the maintenance window
    // when the server is in maintenance indeed. Restarting the title in that state would leave it without a word.
    if (error == Error::UpdateResource || error == Error::UpdateApp) {
        NetWorkError = std::exchange(TempNetWorkError, Error::None);
        Ready();
        StartScene();
    } else {
        _steps.Stop();
        GameSceneCommon::OnErrorRecever(error);
    }
    return true;
}

void TitleScene::AskForUpdate() {
    _clicked = false;
    DispErrorConfirm("AppUpdateConfirm", Bind(this, [this] {
                         Device::OpenUrl(GameMainManager::Instance()->ApplicationSettingManager()->GetStoreURL());
                         _clicked = true;
                     }));
}

bool TitleScene::AwaitReturnFromStore() {
    if (_clicked) {
        _steps.Start();
    }
    return false;
}

bool TitleScene::HandOnFailure() {
    TempNetWorkError = NetWorkError;
    return !CheckErrorAndJump();
}

} // namespace Tamsel
