/*
 * Acts out the login with stored ids, short waits and a dialog, so that the flow can run without
 * the SDK. EnterState loads or makes the ids, and GetUserInfoState derives the identity from them,
 * so it has to come second.
 */
#include "api/account/NotQuillAccount.h"

#include "api/client/ApiServices.h"
#include "framework/auth/DefaultVhListener.h"
#include "framework/settings/Deployment.h"
#include "framework/storage/LocalFileManager.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel {

using KestroFW::DeviceIds;

namespace {

// It takes its time, as the SDK would.
constexpr float EnterSeconds = 0.5f;
constexpr float UserInfoSeconds = 0.3f;
constexpr float ChangeSeconds = 1;

} // namespace

std::string NotQuillAccount::VhaCode() const {
    return KestroFW::Deployment::Current().offlineAccountCode;
}

Routine NotQuillAccount::EnterState(Action<> onSucceeded, OnAccountFailed onFailed) {
    co_await Seconds(EnterSeconds);
    const DeviceIds ids = DeviceIds::LoadOrMake();
    _vhsn = ids.serial;
    _vhtoken = ids.token;
    // Ids made just now, or ids without saved user data, count as no login. Code 5001 then makes
    // AccountWrapper wait for the player's choice.
    if (ids.wereStored && LocalFileManager::Exists(TamselDefine::UserDataSaveKey)) {
        _loginType = Tamsel::LoginType::Guest;
        onSucceeded();
    } else {
        onFailed(ErrorCodeNeedsLogin, {});
    }
}

Routine NotQuillAccount::LoginState(Tamsel::LoginType loginType, Action<> onSucceeded, OnAccountFailed onFailed) {
    // Starts as true because a guest sees no dialog. The lambda holds a copy of the cell, yet what
    // it sets is read here after the await.
    const Cell<bool> agreed(true);
    if (loginType != Tamsel::LoginType::Guest) {
        co_await ApiServices::ShowDialogYN("SNS連携", "SNS連携ダミー", [agreed](bool yes) { agreed.Set(yes); });
    }
    if (*agreed) {
        onSucceeded();
    } else {
        // AccountWrapper takes this code as a cancel and returns to the choice instead of ending
        // the login.
        onFailed(VHA::CODE_USER_CANCELED, {});
    }
}

Routine NotQuillAccount::GetUserInfoState(Action<> onSucceeded, OnAccountFailed) {
    co_await Seconds(UserInfoSeconds);
    // VhSn and VhToken give these digests and not the stored ids; both are empty until this has
    // run.
    _identity = {.serial = DeviceIds::Digest(_vhsn), .token = DeviceIds::Digest(_vhtoken)};
    _resultJson = "{}";
    _message = "Succeeded";
    onSucceeded();
}

Routine NotQuillAccount::ChangeAccount(Tamsel::LoginType, Action<> onSucceeded, OnAccountFailed) {
    co_await Seconds(ChangeSeconds);
    ApiServices::ShowMessage("EditorではSNS連携できないよ");
    onSucceeded();
}

} // namespace Tamsel
