#pragma once

#include "app/scene/GameSceneBase.h"
#include "app/scene/StepList.h"
#include "app/title/MaintenanceUI.h"
#include "framework/NetWorkErrorType.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {

class DownloadConfirmWindow;
class DownloadProgressDescriptor;
struct AssetsSizeInfo;

/// The title screen: checks the version, brings master data and content up to date, loads the player and waits for the
/// tap. Failures are only noted as they arrive; the steps act on the most important one.
class TitleScene final : public GameSceneBase<TitleScene> {
    DESCRIBED(TitleScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override { _steps.Start(); }
    void DisposeScene() override;
    bool OnBackButtonRecever() override;
    void OnErrorRecever(NetWorkErrorType error) override;

    /// A failure is waiting to be handled.
    bool IsSendError() const { return TempNetWorkError != NetWorkErrorType::None; }

    /// The start tap.
    void OnPointerDown();

private:
    void AwakeScene() override;
    bool NeedsWaitSoundPreload() const override { return false; }
    bool NeedsReloadResidentSounds() const override { return false; }
    void EachFrame() override;

    // Preparation
    void Reset();
    Routine CheckVersion();
    void ShowIntroductionTitle();
    Routine ShowBackground();
    void BindStartButton(Ref<UIButtonObj> button);
    Routine DownloadMaintenanceInfo();

    /// Chooses the steps for the state that the title is in.
    void Ready();

    /// True when there was a failure; the steps that were running have then ended.
    bool CheckErrorAndJump();
    void ShowStatus(const std::string& text);
    void ShowFriendCode();

    // Steps for an outdated application and for other failures
    void AskForUpdate();
    bool AwaitReturnFromStore();
    bool HandOnFailure();

    // Steps before the introduction
    void ReadyIntroduction();
    void BeginIntroduction();
    Routine LoadFriendCode();
    bool AwaitSound();
    bool AwaitOverlay();
    void OfferIntroduction();
    bool AwaitIntroductionTap();
    bool EnterIntroduction();

    // The usual steps
    void ReadyTitle();
    bool InitializeSound();
    void PlayMusic();
    void ReloadMaster();
    bool AwaitMaster();
    void MeasureContent();
    void OnMeasured(const AssetsSizeInfo& size);
    bool AwaitConsent();
    void BeginDownload();
    bool AwaitDownload();
    bool BeginUserData();
    Routine LoadUserData();
    bool AwaitUserData();
    bool ShowUser();
    bool OfferStart();
    void ShowTapToStart();
    bool AwaitTap();
    void EnterGame();

    Ref<UIButtonObj> _defaultBtn;
    Ref<Text> _titleInfo;
    Ref<Node> _tapToStartPrefab;
    PrefabController _progressPrefab;
    UIButtonCtrl _supportButton;
    PrefabController _supportUIPrefab;
    Ref<DownloadConfirmWindow> _downloadConfirmWindow;
    MaintenanceUICtrl _mainteUI;
    Ref<Text> _friendCodeText;

    AssetBundleResourceCtrl<Node> _abTitleBG;
    Ref<DownloadProgressDescriptor> _downloadProgress;
    Ref<UIButtonObj> _nextButton;
    Ref<Node> _tapToStart;
    StepList _steps;
    bool _needsVoicesDownload = false;
    bool _voicesForceDownload = false;
    bool _lockBackKey = false;
    bool _clicked = false;
    bool _initialized = false;
    bool _userDataLoaded = false;

    /// What the current step waits for has happened.
    bool _stateWait = false;
    bool _needResourceDownload = false;

    /// The state that the title runs in, and the failure that waits to be handled.
    NetWorkErrorType NetWorkError = NetWorkErrorType::None;
    NetWorkErrorType TempNetWorkError = NetWorkErrorType::None;
    MaintenanceInfomation MaintenanceInfo;
};

} // namespace Tamsel
