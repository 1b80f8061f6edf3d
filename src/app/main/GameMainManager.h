#pragma once

#include "Prelude.h"
#include "api/account/LoginType.h"
#include "api/client/Answer.h"
#include "api/client/MainRequests.h"
#include "app/main/LoadingCtrl.h"
#include "app/time/TimeZoneData.h"
#include "engine/format/DateTime.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "ui/buttons/CommonButtonKind.h"
#include "util/text/UtilStringCtrl.h"

namespace Engine {
class ScreenFade;
} // namespace Engine

namespace Tamsel {

// Named in a signature alone; masterdata/enums/ResultCode.h has its members.
enum class ResultCode : int32_t;

class AccountWindow;
class CommonButtonFactory;
class CommonDialog;
class CommonInfoWindow;
class CommonItemIconFactory;
class DlgCtrl;
class IAssetBundleFacade;
class INetworkManager;
class IncreaseDispFactory;
class MissionInfoDisp;
class RewardWindow;
class SystemMessageWindow;
class TutorialTipsWindow;
class UIButtonObj;
class ItemID;
class MediaManager;
class UIUtilIconSetting;
class UserData;
class UserStampPackList;
struct InputFieldStatus;
struct MissionResponse;

/// Named colours.
struct Colors {
    struct ColorNode {
        std::string name;
        Color color;

        RECORD(ColorNode, name, color);
    };

    /// White for an unknown name.
    Color operator[](std::string_view name) const;

    std::vector<ColorNode> Nodes;

    RECORD(Colors, Nodes);
};

/// The home screen's music and ambience for one part of the day.
struct SoundData {
    Tamsel::TimeZone TimeZone{};
    std::string Bgm;
    std::string Ambience;

    RECORD(SoundData, TimeZone, Bgm, Ambience);
};

/// The one component that lives as long as the application. It owns the services that every screen needs, and shows
/// what belongs to no screen: the indicators, the fade, dialogs and messages.
class GameMainManager : public Component {
    DESCRIBED(GameMainManager, Component);

public:
    /// Asks the message line for its usual duration.
    static constexpr float DefaultDuration = -1;

    /// Null until the persistent scene is up.
    static Ref<GameMainManager> Instance() { return *_instance; }

    /// The music and the ambience of home in each part of the day, unless the template gives others; the packer
    /// refuses content that lacks one of them.
    static std::vector<SoundData> DefaultHomeSounds();

    // Services

    /// Creates the services: with `isFirst` at the start, and without it on every return to the title, after Clear.
    void Init(bool isFirst, bool needsExtractStreamingAssets);

    /// Releases what one start of the title has owned.
    void Clear();

    const std::shared_ptr<INetworkManager>& NetworkManager() const { return _networkManager; }
    void SetNetworkManager(std::shared_ptr<INetworkManager> client) { _networkManager = std::move(client); }
    const std::shared_ptr<IApplicationSettingManager>& ApplicationSettingManager() const {
        return _applicationSettingManager;
    }

    const std::shared_ptr<IAssetBundleFacade>& AssetBundleFacade() const { return _assetBundleFacade; }
    void SetAssetBundleFacade(std::shared_ptr<IAssetBundleFacade> facade) { _assetBundleFacade = std::move(facade); }

    void CheckVersion(Action<> result);

    /// Has the asset-bundle facade work out how much is still to download.
    void GetAssetDownloadSize();

    /// The shipped files are extracted and the media set-up has been run.
    bool IsInitializedFirst = false;

    // The player

    /// Null before LoadUserData and after Clear.
    const std::shared_ptr<Tamsel::UserData>& UserData() const { return _userData; }

    /// Replaces the player's data with the server's, and ends when all of it has arrived.
    Routine LoadUserData();

    /// The same with the profile alone, which is enough to show the friend code.
    Routine LoadUserStatus();

    /// Writes what the player's data keeps on the device.
    void SaveUserData();

    // Requests

    /// Waits for the login, then shows the indicator while `sendFunc` runs. `sendFunc` is given the callback for the
    /// answer:
    ///     co_await main->SendRequest<StageResponse>(
    ///         [request](INetworkManager& api, auto answer) { api.GetStages(request, answer); }, result);
    /// A failure that goes to the current scene leaves the routine waiting; the return to the title cleans up.
    template <class T> Routine SendRequest(Action<INetworkManager&, OnAnswer<T>> sendFunc, OnAnswer<T> result = {}) {
        return SendRequest<T>(MainRequests::IgnoringFailure<T>(std::move(sendFunc)), std::move(result));
    }

    using OnRequestFailure = MainRequests::OnRequestFailure;

    /// For a request that reports its own failure: that is shown, and `result` gets no answer.
    template <class T>
    Routine SendRequest(Action<INetworkManager&, OnAnswer<T>, OnRequestFailure> sendFunc, OnAnswer<T> result = {}) {
        auto [send, deliver] = MainRequests::Untyped<T>(std::move(sendFunc), std::move(result));
        return RunRequest(std::move(send), std::move(deliver));
    }

    // Indicators and fade

    /// A flag, not a count: the first request to end hides the indicator.
    bool NowLoading() const { return _nowLoading || _overlapLoading; }
    void SetNowLoading(bool loading);

    /// Holds the indicator up across several requests.
    void SetOverlapLoading(bool loading);
    bool NowSceneLoading() const { return _nowSceneLoading; }
    void SetNowSceneLoading(bool loading);
    /// Takes every touch and the back key from the screens, with no indicator: for a message that the game gives on
    /// its way to another screen, while those behind it are not to be used any more.
    bool HoldsInput() const { return _holdsInput; }
    void SetHoldsInput(bool holds);
    void SetDebugMask(bool shown);

    const Ref<ScreenFade>& Fade() const { return _fade; }

    /// Covers the screen.
    void FadeIn();
    void FadeOut();
    bool Fading() const { return FadeThread.IsRunning(); }

    // Time

    static DateTime GetDeviceDateTime() { return DateTime::Now(); }
    TimeZone GetCurrentTimeZone() const;
    void PlayHomeTimeZoneSounds() const;
    int FPS() const { return _fps; }

    /// Rises with every replace of the scene stack.
    int SceneSpaceID() const { return _sceneSpaceId; }
    void IncrementSpaceID() { ++_sceneSpaceId; }

    // Looks and texts. A missing text is empty.

    const std::shared_ptr<const UIUtilIconSetting>& IconDisp() const { return _iconDispSetting; }
    Color LackingColor() const { return _colorLacking; }
    const Colors& CommonStatusColor() const { return _statusColors; }
    static UtilStringCtrl& ShareStrCtrl() { return UtilStringCtrl::Shared(); }

    // The same as MainTexts.h's, for the files that use the manager anyway.
    static std::string GetCommonTxt(const std::string& key);
    static std::string GetBuffTxt(const std::string& key);
    static std::string GetHomeHeaderTxt(const std::string& key);
    static std::string GetErrorTxt(int code);

    // The message line

    void ShowMessage(const std::string& msg, float disp = DefaultDuration);
    void ShowError(const std::string& error, float disp = DefaultDuration);
    void ShowError(ResultCode code, float disp = DefaultDuration);
    void ShowErrorCBT();
    void ShowNetWorkError();
    void ShowInvalidDataError();
    bool IsSystemMessageBusy() const;

    // Dialogs. `result` is true only for OK and Yes, and a null parent is the window anchor. The routines end once
    // the dialog has closed; the other forms run by themselves. A DlgCtrl gets the pressed button's id instead.

    Routine ShowDialogOK(std::string title, std::string subTitle, std::string message, std::string subMessage,
                         Ref<Node> parent, bool haveIcon, Action<bool> result = {});
    Routine ShowDialogOK(std::string title, std::string message, Action<bool> result = {});
    /// Without a title a lone message is a notice that a tap anywhere closes; `showButton` gives it its OK all the
    /// same.
    void ShowDialogOK(DlgCtrl& ctrl, std::string title, std::string message, bool showButton = false);
    void OpenDialogOK(std::string title, std::string message, Action<bool> result = {});

    /// Its button plays no title sound.
    void ShowDialogOKBySelf(std::string title, std::string subTitle, std::string message, std::string subMessage,
                            Ref<Node> parent, bool haveIcon, Action<bool> result = {});

    Routine ShowDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                         Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result);
    Routine ShowDialogYN(std::string title, std::string message, bool enableCancel, Action<bool> result);
    Routine ShowDialogYN(std::string title, std::string message, Action<bool> result);
    void ShowDialogYN(DlgCtrl& ctrl, std::string title, std::string message);
    void OpenDialogYN(std::string title, std::string message, bool haveIcon, Action<bool> result);
    void OpenDialogYN(std::string title, std::string subTitle, std::string message, std::string subMessage,
                      Ref<Node> parent, bool haveIcon, bool closeAreaEnable, Action<bool> result);

    Routine InputWindow(std::string title, std::string subTitle, std::string message, std::string subMessage,
                        Ref<Node> parent, bool haveIcon, std::shared_ptr<InputFieldStatus> input, Action<bool> result);
    void OpenGameQuitWindow();

    /// The template of the dialogs, and their usual parent.
    const Ref<Tamsel::CommonDialog>& CommonDialog() const { return _commonDialog; }
    const Ref<Node>& WndAnchor() const { return _wndAnchor; }

    // Common windows

    const Ref<CommonInfoWindow>& InfoWnd() const { return _infoWnd; }
    const Ref<RewardWindow>& RewardWnd() const { return _rewardWnd; }
    const Ref<RewardWindow>& GorgeousRewardWnd() const { return _gorgeousRewardWnd; }

    /// Presents a newly won illustration, with the downloaded template unless another is given.
    Routine ShowSpecialIllustGet(ItemID illustId, Ref<Node> prefab = nullptr);
    void PlaySpecialIllustGet(ItemID illustId, Ref<Node> prefab = nullptr);

    void NotifyMission(std::shared_ptr<const MissionResponse> mission);

    /// Locking hides the mission notices and drops those that wait.
    void LockMissionNotify(bool enable);

    // The account

    /// The window stays open until it is closed.
    void ShowLoginWindow(Action<LoginType> onClicked);
    void CloseLoginWindow();

    /// Forgets the player, in memory and on the device.
    void DeleteUserDataCache();

    // Borrowed pieces

    Ref<UIButtonObj> GenerateCommonButton(CommonButtonKind kind, const std::string& text, const Ref<Node>& parent,
                                          std::optional<Vec2> size = {});
    Ref<UIButtonObj> GenerateNormalButton(const std::string& text, const Ref<Node>& parent,
                                          std::optional<Vec2> size = {});
    Ref<UIButtonObj> GenerateNegativeButton(const std::string& text, const Ref<Node>& parent,
                                            std::optional<Vec2> size = {});
    Ref<UIButtonObj> GeneratePositiveButton(const std::string& text, const Ref<Node>& parent,
                                            std::optional<Vec2> size = {});
    void ReleseButton(const Ref<UIButtonObj>& button);

    const Ref<CommonButtonFactory>& CmnBtnFactory() const { return _cmnBtnFactory; }
    const Ref<CommonItemIconFactory>& CmnIconFactory() const { return _cmnIconFactory; }
    const Ref<Tamsel::IncreaseDispFactory>& IncreaseDispFactory() const { return _increaseDispFactory; }

    // Tips

    void OpenTipsWindow(const std::string& key);
    bool IsDispTipsWindow() const;

    /// Opens the window and ends once it is gone.
    Routine TutorialTips(std::string key);
    void DisposeTipsWindow();

private:
    friend class MainServices;

    void WhenCreated() override;
    void WhenQuitting() override;

    Routine InitializeFirst();
    void SetUpMedia();
    void HoldUserData(std::shared_ptr<Tamsel::UserData> data);
    static void DisposeOwnedModels();
    Routine RunRequest(Action<INetworkManager&, Flag, OnRequestFailure> sendFunc, Action<> deliver);

    static std::vector<TimeZoneData> DefaultTimeZones();

    static inline PerRun<Ref<GameMainManager>> _instance;

    int _fps = 30;
    Ref<ScreenFade> _fade;
    std::shared_ptr<const UIUtilIconSetting> _iconDispSetting;
    LoadingCtrl _loading;
    Ref<Node> _debugMask;
    Color _colorLacking = Color::Red;
    Colors _statusColors;
    std::shared_ptr<const UserStampPackList> _stamp;
    Ref<Node> _wndAnchor;
    Ref<SystemMessageWindow> _sysWnd;
    Ref<Tamsel::CommonDialog> _commonDialog;
    Ref<CommonInfoWindow> _infoWnd;
    Ref<RewardWindow> _rewardWnd;
    Ref<RewardWindow> _gorgeousRewardWnd;
    Ref<MissionInfoDisp> _missionDisp;
    Ref<CommonButtonFactory> _cmnBtnFactory;
    Ref<CommonItemIconFactory> _cmnIconFactory;
    Ref<Tamsel::IncreaseDispFactory> _increaseDispFactory;
    Ref<AccountWindow> _startWindowPrefab;
    Ref<TutorialTipsWindow> _tutorialTipsWindowPrefab;
    Ref<MediaManager> _mediaManagerPrefab;
    std::vector<TimeZoneData> _timeZoneDatas = DefaultTimeZones();
    std::vector<SoundData> _homeTimeZoneSounds = DefaultHomeSounds();

    std::shared_ptr<Tamsel::UserData> _userData;
    std::shared_ptr<INetworkManager> _networkManager;
    std::shared_ptr<IApplicationSettingManager> _applicationSettingManager;
    std::shared_ptr<IAssetBundleFacade> _assetBundleFacade;
    Ref<MediaManager> _mediaManager;
    Ref<AccountWindow> _startWindow;
    Ref<TutorialTipsWindow> _tutorialWindow;
    bool _overlapLoading = false;
    bool _nowLoading = false;
    bool _nowSceneLoading = false;
    bool _holdsInput = false;
    RoutineHandle FadeThread;
    int _sceneSpaceId = 0;
};

} // namespace Tamsel
