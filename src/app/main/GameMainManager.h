#pragma once

#include "Prelude.h"
#include "api/client/AnswerReader.h"
#include "app/main/LoadingCtrl.h"
#include "app/settings/IApplicationSettingManager.h"
#include "app/time/TimeZoneData.h"
#include "engine/format/DateTime.h"
#include "masterdata/enums/ResultCode.h"
#include "util/text/UtilStringCtrl.h"

namespace Engine {
class ScreenFade;
} // namespace Engine

namespace Tamsel {

class INetworkManager;
class MediaManager;
class UIUtilIconSetting;
class UserData;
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

    void CheckVersion(Action<> result);

    /// The shipped files are extracted and the media set-up has been run.
    bool IsInitializedFirst = false;

    // The player

    /// Null before LoadUserData and after Clear.
    const std::shared_ptr<Tamsel::UserData>& UserData() const { return _userData; }
    void SaveUserData();

    // Requests

    /// Waits for the login, then shows the indicator while `send` runs. `send` is given the callback for the answer:
    ///     co_await main->SendRequest<StageResponse>(
    ///         [request](INetworkManager& api, auto answer) { api.GetStages(request, answer); }, result);
    /// A failure that goes to the current scene leaves the routine waiting; the return to the title cleans up.
    template <class T> Routine SendRequest(Action<INetworkManager&, OnAnswer<T>> send, OnAnswer<T> result = {}) {
        return SendRequest<T>([send](INetworkManager& api, OnAnswer<T> answer, OnRequestFailure) { send(api, answer); },
                              std::move(result));
    }

    using OnRequestFailure = Action<int /*code*/, const std::string& /*message*/>;

    /// For a request that reports its own failure: that is shown, and `result` gets no answer.
    template <class T>
    Routine SendRequest(Action<INetworkManager&, OnAnswer<T>, OnRequestFailure> send, OnAnswer<T> result = {}) {
        const Cell<Answer<T>> response;
        return RunRequest(
            [send, response](INetworkManager& api, Flag finished, OnRequestFailure failed) {
                const auto succeeded = [response, finished](Answer<T> answer) {
                    response.Set(std::move(answer));
                    finished.Set();
                };
                send(api, succeeded, failed);
            },
            [result, response] { result(*response); });
    }

    // Indicators and fade

    /// A flag, not a count: the first request to end hides the indicator.
    bool NowLoading() const { return _nowLoading || _overlapLoading; }
    void SetNowLoading(bool loading);

    /// Holds the indicator up across several requests.
    void SetOverlapLoading(bool loading);
    bool NowSceneLoading() const { return _nowSceneLoading; }
    void SetNowSceneLoading(bool loading);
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

    // Dialogs. `result` is true only for OK and Yes.

    void OpenDialogOK(std::string title, std::string message, Action<bool> result = {});

    // Tips

    void OpenTipsWindow(const std::string& key);
    bool IsDispTipsWindow() const;

private:
    void WhenCreated() override;
    void WhenQuitting() override;

    Routine InitializeFirst();
    void SetUpMedia();
    Routine RunRequest(Action<INetworkManager&, Flag, OnRequestFailure> send, Action<> deliver);

    static std::vector<TimeZoneData> DefaultTimeZones();
    static std::vector<SoundData> DefaultHomeSounds();

    static inline PerRun<Ref<GameMainManager>> _instance;

    int _fps = 30;
    Ref<ScreenFade> _fade;
    std::shared_ptr<const UIUtilIconSetting> _iconDispSetting;
    LoadingCtrl _loading;
    Ref<Node> _debugMask;
    Color _colorLacking = Color::Red;
    Colors _statusColors;
    Ref<Node> _wndAnchor;
    Ref<MediaManager> _mediaManagerPrefab;
    std::vector<TimeZoneData> _timeZoneDatas = DefaultTimeZones();
    std::vector<SoundData> _homeTimeZoneSounds = DefaultHomeSounds();

    std::shared_ptr<Tamsel::UserData> _userData;
    std::shared_ptr<INetworkManager> _networkManager;
    std::shared_ptr<IApplicationSettingManager> _applicationSettingManager;
    Ref<MediaManager> _mediaManager;
    bool _overlapLoading = false;
    bool _nowLoading = false;
    bool _nowSceneLoading = false;
    RoutineHandle FadeThread;
    int _sceneSpaceId = 0;
};

} // namespace Tamsel
