/*
 * Holds the game's central services and the state that is shared across scenes. A single instance
 * survives scene changes; Init gives it settings, network and asset bundles and then sets up the
 * media, after the shipped files are extracted if need be. Clear drops the user data and the
 * loaded assets but leaves the settings and the network manager in place. The remaining methods
 * wrap server requests, drive the loading display and the fades, and choose the home sounds by the
 * time of day.
 */
#include "app/main/GameMainManager.h"

#include "api/account/AccountWindow.h"
#include "app/main/ApplicationServices.h"
#include "app/main/BackButtonCtrl.h"
#include "app/main/NetworkManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/settings/ClientApplicationSettingManager.h"
#include "app/tips/TutorialTipsWindow.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/ScreenFade.h"
#include "framework/NetWorkErrorType.h"
#include "framework/assets/AssetBundleFacade.h"
#include "framework/storage/StreamingAssetsExtracter.h"
#include "masterdata/MasterManager.h"
#include "masterdata/text/MainTexts.h"
#include "platform/publisher/PageWindow.h"
#include "sound/AmbienceManager.h"
#include "sound/BgmManager.h"
#include "sound/SoundManager.h"
#include "sound/media/MediaManager.h"
#include "sound/media/MovieManager.h"
#include "sound/voices/VoiceManager.h"
#include "ui/buttons/CommonButtonFactory.h"
#include "ui/dialog/CommonDialog.h"
#include "ui/factories/CommonItemIconFactory.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/notices/MissionInfoDisp.h"
#include "ui/notices/SystemMessageWindow.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/records/UserStampPackList.h"
#include "util/extensions/ComponentEx.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {
namespace {

constexpr float FadeSeconds = 0.3f;

// The lambda takes arguments of any number and type and ignores them, so it fits callbacks of
// different signatures.
auto Reporting(NetWorkErrorType error) {
    return [error](auto...) { GameSceneManager::ReportError(error); };
}

} // namespace

std::string GameMainManager::GetCommonTxt(const std::string& key) {
    return MainTexts::GetCommonTxt(key);
}

std::string GameMainManager::GetBuffTxt(const std::string& key) {
    return MainTexts::GetBuffTxt(key);
}

std::string GameMainManager::GetHomeHeaderTxt(const std::string& key) {
    return MainTexts::GetHomeHeaderTxt(key);
}

std::string GameMainManager::GetErrorTxt(int code) {
    return MainTexts::GetErrorTxt(code);
}

// An unknown name gives white, not an error.
Color Colors::operator[](std::string_view name) const {
    const ColorNode* node = FindFirst(Nodes, &ColorNode::name, name);
    return node ? node->color : Color::White;
}

DESCRIBE(GameMainManager) {
    FIELDS(_fps, _fade, _loading, _colorLacking, _statusColors, _stamp, _wndAnchor, _timeZoneDatas,
           _homeTimeZoneSounds);
    FIELDS(_startWindowPrefab, _tutorialTipsWindowPrefab, _mediaManagerPrefab);
    FIELDS(_sysWnd, _commonDialog, _missionDisp, _cmnBtnFactory, _increaseDispFactory);
    FIELDS(_infoWnd, _rewardWnd, _gorgeousRewardWnd, _cmnIconFactory);
    FIELDS(_iconDispSetting);
    // Alone in being optional, which is why SetDebugMask goes through SetActiveSafe.
    OPTIONAL_FIELDS(_debugMask);
}

// From is included and To is not, so the rows cover hours 0 to 23 without gap or overlap.
// LateNight needs two rows because it runs across midnight, and a row cannot wrap around.
std::vector<TimeZoneData> GameMainManager::DefaultTimeZones() {
    using enum TimeZone;
    return {{0, 5, LateNight}, {5, 10, Morning}, {10, 16, Daytime},
            {16, 19, Evening}, {19, 22, Night},  {22, 24, LateNight}};
}

// One row for each time zone; Evening and Night share their sounds.
std::vector<SoundData> GameMainManager::DefaultHomeSounds() {
    return {
        {TimeZone::Morning, "BGM_home_com_morning", "AMB001"},
        {TimeZone::Daytime, "BGM_home_com_daytime", "AMB002"},
        {TimeZone::Evening, "BGM_home_com_night", "AMB003"},
        {TimeZone::Night, "BGM_home_com_night", "AMB003"},
        {TimeZone::LateNight, "BGM_home_com_latenight", "AMB004"},
    };
}

void GameMainManager::WhenCreated() {
    // A second instance, such as one from a scene loaded again, removes itself before it touches
    // any shared state.
    if (Instance() && Instance() != this) {
        Destroy(Owner());
        return;
    }
    *_instance = this;
    Scenes::KeepAcrossLoads(Owner());
    SetNowLoading(false);
    SetNowSceneLoading(false);
    Time::SetTargetFrameRate(_fps);
    // A page opens outside the game, so the player is told where to look for it.
    UntilDestroyed(
        Device::UrlOpened().Add(this, [this](const std::string&) { ShowMessage(GetCommonTxt("PageOpened")); }));
    UntilDestroyed(
        VHA::PageWindow::OpenChanged().Add(this, [this] { _loading.SetCovered(VHA::PageWindow::AnyOpen()); }));
    // The handler above hears only of changes, so a page that is already open has to be taken into
    // account here.
    _loading.SetCovered(VHA::PageWindow::AnyOpen());
}

void GameMainManager::WhenQuitting() {
    // A duplicate that is being removed must neither save nor clear the pointer to the instance in
    // use.
    if (Instance() == this) {
        SaveUserData();
        *_instance = nullptr;
    }
}

// May run more than once: the settings and the bundle facade are built anew each time, while the
// network manager and the media manager are kept once they exist.
void GameMainManager::Init(bool isFirst, bool needsExtractStreamingAssets) {
    // The gate's addresses hold for the whole run. A login that is under way may have read the gate already, and
    // its requests would otherwise go out with bare paths; the next reading of the gate replaces them anyway.
    const auto settings = std::make_shared<ClientApplicationSettingManager>();
    if (_applicationSettingManager && !_applicationSettingManager->GetApiDomain().empty()) {
        settings->SetEntryPoints(_applicationSettingManager->GetApiDomain(),
                                 _applicationSettingManager->GetCdnDomain());
    }
    _applicationSettingManager = settings;
    if (isFirst && !_networkManager) {
        _networkManager = std::make_shared<Tamsel::NetworkManager>(Reporting(NetWorkErrorType::AuthFailed),
                                                                   Reporting(NetWorkErrorType::Maintenance),
                                                                   Reporting(NetWorkErrorType::BadRequest));
    }
    _assetBundleFacade = std::make_shared<Tamsel::AssetBundleFacade>();
    // Comes after the settings and the network manager, since ApplicationServices dereferences
    // both without a check.
    MasterManager::Instance()->SetSource(std::make_shared<ApplicationServices>());
    Owner().GetOrAddComponent<BackButtonCtrl>();
    if (needsExtractStreamingAssets) {
        StartRoutine(InitializeFirst());
    } else {
        SetUpMedia();
    }
}

// IsInitializedFirst stays false until the files are extracted and the media set up, so it can be
// polled for the end of both.
Routine GameMainManager::InitializeFirst() {
    IsInitializedFirst = false;
    StreamingAssetsExtracter extracter;
    co_await extracter.Run();
    SetUpMedia();
    IsInitializedFirst = true;
}

// The prefab is instantiated only once, but the initialisation is repeated in each call, as it is
// needed again after Clear has disposed of the managers.
void GameMainManager::SetUpMedia() {
    if (!_mediaManager) {
        _mediaManager = Instantiate(_mediaManagerPrefab, Owner());
    }
    _mediaManager->Init();
    SoundManager::Instance()->Initialize();
    MovieManager::Instance()->Initialize();
}

void GameMainManager::Clear() {
    _userData = nullptr;
    // Clear may come before the first Init, when neither the facade nor the media manager exists.
    if (_assetBundleFacade) {
        _assetBundleFacade->AssetBundle_UnloadAll();
    }
    if (_mediaManager) {
        _mediaManager->Dispose();
    }
    // The voice manager lets go of the characters' voice sheets before the sound manager drops every sheet that is
    // left: the other way round, each voice sheet would be unloaded a second time by its owner.
    VoiceManager::Instance()->Dispose();
    SoundManager::Instance()->Dispose();
    MovieManager::Instance()->Dispose();
    DisposeOwnedModels();
}

void GameMainManager::CheckVersion(Action<> result) {
    _networkManager->GetVersionCheck(std::move(result));
}

// Only starts the measurement; GetAssetDownlodSize in Util::AssetDownloader waits for its result.
void GameMainManager::GetAssetDownloadSize() {
    _assetBundleFacade->GetAssetDownloadSize();
}

// Holds the request back until the login is done, shows the connection display while it runs, and
// calls `deliver` at the end. That happens after a failure too, so `deliver` cannot take its call
// as a sign of success.
Routine GameMainManager::RunRequest(Action<INetworkManager&, Flag, OnRequestFailure> sendFunc, Action<> deliver) {
    co_await Until([this] { return _networkManager->IsLogined(); });
    SetNowLoading(true);

    const Flag finished;
    sendFunc(*_networkManager, finished, Bind(this, [this, finished](int code, const std::string& message) {
        // A failure has to set the flag as well, or the routine would wait for ever with the
        // loading display up.
        finished.Set();
        ShowError(static_cast<ResultCode>(code));
        Log::Warning("Server Request Error : Code = {} Message = {}", code, message);
    }));
    co_await Until(finished);

    // Reset before `deliver`, which may start another request; resetting it afterwards would hide
    // the display of that one.
    SetNowLoading(false);
    deliver();
}

void GameMainManager::SetNowLoading(bool loading) {
    // Stored first, because the display is given NowLoading() and not the argument.
    // SetOverlapLoading does the same with its own flag, and both feed one display.
    _nowLoading = loading;
    _loading.SetConnecting(NowLoading());
}

void GameMainManager::SetOverlapLoading(bool loading) {
    _overlapLoading = loading;
    _loading.SetConnecting(NowLoading());
}

void GameMainManager::SetNowSceneLoading(bool loading) {
    _loading.SetLoading(loading);
    _nowSceneLoading = loading;
}

void GameMainManager::SetHoldsInput(bool holds) {
    _holdsInput = holds;
    _loading.SetHolding(holds);
}

void GameMainManager::SetDebugMask(bool shown) {
    ComponentEx::SetActiveSafe(_debugMask, shown);
}

void GameMainManager::FadeIn() {
    // Stops a fade that is still running, so that two fades do not work on the screen at once.
    FadeThread.Stop();
    FadeThread = _fade->FadeIn(FadeSeconds, Bind(this, [this] {
                                   // The fade ends in the components' pass of its last frame, before that frame's
                                   // routines look at it.
                                   FadeThread.Stop();
                                   FadeThread = {};
                               }));
}

void GameMainManager::FadeOut() {
    FadeThread.Stop();
    FadeThread = _fade->FadeOut(FadeSeconds, Bind(this, [this] {
                                    FadeThread.Stop();
                                    // An empty thread marks the fade as over, just as in FadeIn.
                                    FadeThread = {};
                                }));
}

// Goes by the hour of the device's clock, and the first matching row wins. At 10 o'clock the row
// {5, 10} fails, as 10 < 10 is false, and {10, 16} gives Daytime. The rows can come from data, so
// an hour that none of them covers also counts as Daytime.
TimeZone GameMainManager::GetCurrentTimeZone() const {
    const int hour = GetDeviceDateTime().Hour();
    for (const TimeZoneData& zone : _timeZoneDatas) {
        if (zone.From <= hour && hour < zone.To) {
            return zone.TimeZone;
        }
    }
    return TimeZone::Daytime;
}

void GameMainManager::PlayHomeTimeZoneSounds() const {
    // When the current time zone has no row, no sound is started.
    if (const auto* sounds = FindFirst(_homeTimeZoneSounds, &SoundData::TimeZone, GetCurrentTimeZone())) {
        BgmManager::Instance()->PlayCommon(sounds->Bgm);
        AmbienceManager::Instance()->PlayCommon(sounds->Ambience);
    }
}

} // namespace Tamsel
