/*
 * Passes calls from the framework and the master data manager on to the settings, network and
 * scene managers. It looks those managers up in each call and stores none of them, so it keeps
 * working when GameMainManager::Init puts a new settings manager in place. Its own state concerns
 * only the storage failure: whether the player has been told, and the window that told it.
 */
#include "app/main/ApplicationServices.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "ui/dialog/DlgCtrl.h"

namespace Tamsel {
namespace {

// The manager must exist by now: GameMainManager::Init creates the settings before it hands this
// object to the MasterManager.
IApplicationSettingManager& Settings() {
    return *GameMainManager::Instance()->ApplicationSettingManager();
}

INetworkManager& Network() {
    return *GameMainManager::Instance()->NetworkManager();
}

} // namespace

bool ApplicationServices::IsCurrentScene() const {
    return GameSceneManager::Instance() && GameSceneManager::Instance()->IsCurrentScene();
}

void ApplicationServices::ReportToCurrentScene(NetWorkErrorType error) {
    GameSceneManager::ReportError(error);
}

void ApplicationServices::ReportStoreFailed() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // The exchange stands last so that the flag is set only when the window is really about to
    // open. A call without a main manager, or after a failed sign-in, leaves it untouched.
    if (!main || KestroFW::Orvane::Auth_IsBootStoreFailed() || std::exchange(_isStoreFailureTold, true)) {
        return;
    }
    // The downloads go on behind it: what finds room is kept.
    _storeWindow = std::make_shared<DlgCtrl>();
    main->ShowDialogOK(*_storeWindow, "", GameMainManager::GetCommonTxt("ErrorStoreFailed"), false);
}

void ApplicationServices::ReportStoreFailure() {
    Log::Warning("The master data could not be stored.");
    // Keeps a later ReportStoreFailed from opening its window over this message.
    _isStoreFailureTold = true;
    if (_storeWindow) {
        _storeWindow->Dispose();
    }
    Network().DispReturnTitle(GameMainManager::GetCommonTxt("ErrorStoreFailed"));
}

void ApplicationServices::SetEntryPoints(const std::string& api, const std::string& contents) {
    Settings().SetEntryPoints(api, contents);
}

std::string ApplicationServices::GetApiDomain() const {
    return Settings().GetApiDomain();
}

std::string ApplicationServices::GetCdnDomain() const {
    return Settings().GetCdnDomain();
}

bool ApplicationServices::IsUseLocalDb() const {
    return Settings().IsUseLocalDb();
}

bool ApplicationServices::IsLogined() const {
    return Network().IsLogined();
}

void ApplicationServices::GetMasterData_DownloadIfNeed(int64_t revision, Action<bool> answered) {
    Network().GetMasterData_DownloadIfNeed(revision, std::move(answered));
}

void ApplicationServices::GetMasterData(Action<std::string> received) {
    // Only the second of the two strings is the record that the master data manager receives; the
    // first is dropped.
    Network().GetMasterData([received](const std::string&, const std::string& record) { received(record); });
}

void ApplicationServices::ReportFailure() {
    GameSceneManager::ReportError(NetWorkErrorType::Other);
}

} // namespace Tamsel
