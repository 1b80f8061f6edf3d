/*
 * Connects the lower layers to the main manager without their having to name it. The constants at
 * the end are initialised by calls that hand tables of function pointers and lambdas to the
 * framework, API, user data and interface fronts. A call through such a table ends in the manager,
 * a dialog function or a scene helper. The manager's instance is looked up only at that moment, so
 * the tables can be filled before there is a manager, and need no refilling if it is replaced.
 */
#include "app/main/MainServices.h"

#include "api/client/ApiServices.h"
#include "app/main/GameMainManager.h"
#include "app/main/MainDialogs.h"
#include "app/scene/GameSceneUtil.h"
#include "framework/FrameworkServices.h"
#include "ui/UiServices.h"
#include "userdata/UserDataServices.h"

namespace Tamsel {

// Tests the instance without going through it, which makes this the one function here that can be
// called before the manager is up. A caller that may run that early asks this first.
bool MainServices::Available() {
    return static_cast<bool>(GameMainManager::Instance());
}

// The result is a reference and no share in the ownership: a caller that holds on to the service
// copies the pointer.
const std::shared_ptr<INetworkManager>& MainServices::NetworkManager() {
    return GameMainManager::Instance()->NetworkManager();
}

const std::shared_ptr<IApplicationSettingManager>& MainServices::ApplicationSettingManager() {
    return GameMainManager::Instance()->ApplicationSettingManager();
}

const std::shared_ptr<IAssetBundleFacade>& MainServices::AssetBundleFacade() {
    return GameMainManager::Instance()->AssetBundleFacade();
}

// The return type stands before the class name, so UserData still means the type there. Inside the
// class the method of that name hides it, which is why the header writes Tamsel::UserData;
// IncreaseDispFactory is the same case.
const std::shared_ptr<UserData>& MainServices::UserData() {
    return GameMainManager::Instance()->UserData();
}

const std::shared_ptr<const UIUtilIconSetting>& MainServices::IconDisp() {
    return GameMainManager::Instance()->IconDisp();
}

const Ref<CommonItemIconFactory>& MainServices::CmnIconFactory() {
    return GameMainManager::Instance()->CmnIconFactory();
}

const Ref<IncreaseDispFactory>& MainServices::IncreaseDispFactory() {
    return GameMainManager::Instance()->IncreaseDispFactory();
}

const Ref<CommonInfoWindow>& MainServices::InfoWnd() {
    return GameMainManager::Instance()->InfoWnd();
}

const Ref<RewardWindow>& MainServices::RewardWnd() {
    return GameMainManager::Instance()->RewardWnd();
}

const Ref<RewardWindow>& MainServices::GorgeousRewardWnd() {
    return GameMainManager::Instance()->GorgeousRewardWnd();
}

const Ref<Node>& MainServices::WndAnchor() {
    return GameMainManager::Instance()->WndAnchor();
}

// Both callables are moved on, and the manager's routine is returned for the caller to run or wait
// on.
Routine MainServices::RunRequest(MainRequests::Sender send, Action<> deliver) {
    return GameMainManager::Instance()->RunRequest(std::move(send), std::move(deliver));
}

bool MainServices::NowLoading() {
    return GameMainManager::Instance()->NowLoading();
}

// The last call decides. If two overlapping tasks both set true, the first to set false turns the
// indicator off for both.
void MainServices::SetNowLoading(bool loading) {
    GameMainManager::Instance()->SetNowLoading(loading);
}

namespace {

// The layers below the application reach the manager's settings and bundles through the framework's front.
const bool frameworkServicesGiven = (FrameworkServices::Provide({
                                         .available = &MainServices::Available,
                                         .applicationSettingManager = &MainServices::ApplicationSettingManager,
                                         .assetBundleFacade = &MainServices::AssetBundleFacade,
                                     }),
                                     true);

// The requests' layer reaches the client and the common dialogs through its own front.
const bool apiServicesGiven =
    (ApiServices::Provide({
         .networkManager = &MainServices::NetworkManager,
         .runRequest = &MainServices::RunRequest,
         .showMessage = [](const std::string& message) { MainDialogs::ShowMessage(message); },
         .askYesNo = [](std::string title, std::string message, Action<bool> result) -> Routine {
             // Three arguments select the form without enableCancel. Returning its routine lets
             // the asker wait until the dialog has closed.
             return MainDialogs::ShowDialogYN(std::move(title), std::move(message), std::move(result));
         },
     }),
     true);

// The player's data reaches the busy indicator, the dialogs and the reward windows through its own front.
const bool userDataServicesGiven = (UserDataServices::Provide({
                                        .userData = &MainServices::UserData,
                                        .setNowLoading = &MainServices::SetNowLoading,
                                        .showNetWorkError = [] { MainDialogs::ShowNetWorkError(); },
                                        .showDialogOK = [](std::string title, std::string message) -> Routine {
                                            // The result callback is left at its empty default:
                                            // the user data layer can wait for the dialog to
                                            // close, but does not learn the answer.
                                            return MainDialogs::ShowDialogOK(std::move(title), std::move(message));
                                        },
                                    }),
                                    true);

// The interface's widgets reach the manager's icon settings, factories, windows, buttons and colours, its dialogs and
// the scene helpers' links through the interface's front.
const bool uiServicesGiven =
    (UiServices::Provide({
         .iconDisp = &MainServices::IconDisp,
         .cmnIconFactory = &MainServices::CmnIconFactory,
         .increaseDispFactory = &MainServices::IncreaseDispFactory,
         .infoWnd = &MainServices::InfoWnd,
         .rewardWnd = &MainServices::RewardWnd,
         .gorgeousRewardWnd = &MainServices::GorgeousRewardWnd,
         .generateCommonButton = [](CommonButtonKind kind, const std::string& text, const Ref<Node>& parent,
                                    std::optional<Vec2> size) -> Ref<UIButtonObj> {
             // Goes straight to the manager, since MainServices has no function for buttons.
             return GameMainManager::Instance()->GenerateCommonButton(kind, text, parent, size);
         },
         .releseButton = [](const Ref<UIButtonObj>& button) { GameMainManager::Instance()->ReleseButton(button); },
         .statusColor = [](std::string_view name) { return GameMainManager::Instance()->CommonStatusColor()[name]; },
         .showError = [](const std::string& error) { MainDialogs::ShowError(error); },
         .showDialogYN =
             [](DlgCtrl& ctrl, std::string title, std::string message) {
                 // The controller as first argument selects the form that returns nothing; the
                 // answer goes to that controller, which the widget must keep.
                 MainDialogs::ShowDialogYN(ctrl, std::move(title), std::move(message));
             },
         .jumpPath = &GameSceneUtil::JumpPath,
         .pathName = &GameSceneUtil::GetPathName,
         .isLockedEventMap = &GameSceneUtil::IsLockedEventMap,
         .moveToQuest = &GameSceneUtil::MoveToQuest,
     }),
     true);

} // namespace

} // namespace Tamsel
