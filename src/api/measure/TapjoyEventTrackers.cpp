/*
 * Sends offerwall milestones and purchases to the SDK, or to the log alone in the editor variant.
 * The device tracker moves through one state: Connect resets it, the SDK's callbacks settle it,
 * and both tracking methods send only while it is Connected. Reports made in another state are
 * dropped.
 */
#include "api/measure/TapjoyEventTrackers.h"

#include "api/measure/LiveService.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/Deployment.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "platform/tracking/Offerwall.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel {

namespace Offerwall = Platform::Offerwall;

namespace {

// The key is the text annotated on the enum value under "Key"; the log and the SDK event both use
// it, so they agree.
std::string KeyOf(TapjoyStatus status) {
    return EnumEx::GetValue<std::string>(status, "Key");
}

void LogMilestone(TapjoyStatus status) {
    Log::Debug("offerwall milestone: {}", KeyOf(status));
}

void LogPurchase(const Platform::Store::Product& product) {
    Log::Debug("offerwall purchase: {}", product.metadata.localizedTitle);
}

} // namespace

const std::string& TapjoyDeviceEventTracker::SDKKey() {
    return KestroFW::Deployment::Current().offerwallKey;
}

// Finishes once the SDK has answered either way, and at once when connecting is refused. The
// caller gets no result: a refusal leaves the state at None and a failure at ConnectFailed, and in
// both cases later reports are dropped.
Routine TapjoyDeviceEventTracker::Connect(std::string vhacode) {
    _vhacode = std::move(vhacode);
    // The wait below ends as soon as the state is not None, so a state left from an earlier
    // connect would end it too early.
    _state = State::None;
    if (!MayConnect()) {
        co_return;
    }
    Offerwall::SetDebugEnabled(false);
    Log::Debug("offerwall connect: {}", _vhacode);
    Offerwall::Connect(SDKKey(), Bind(this, &TapjoyDeviceEventTracker::OnConnectSuccess),
                       Bind(this, &TapjoyDeviceEventTracker::OnConnectFailure));
    co_await Until([this] { return _state != State::None; });
}

// Tests the key, then the player's code, then the service id, and logs only the first that fails.
bool TapjoyDeviceEventTracker::MayConnect() const {
    const std::string serviceId = FrameworkServices::ApplicationSettingManager()->GetQuillServiceId();
    if (SDKKey().empty()) {
        Log::Error("sdkkey is invalid empty.");
    } else if (_vhacode.empty()) {
        Log::Error("vhacode is invalid empty.");
    } else if (serviceId != QuillLiveServiceID) {
        Log::Warning("{} is invalid target", serviceId);
    } else {
        return true;
    }
    return false;
}

void TapjoyDeviceEventTracker::OnConnectSuccess() {
    Log::Debug("offerwall connected");
    // The user id is set before the state opens tracking, so no event from this class goes out
    // ahead of it.
    Offerwall::SetUserID(_vhacode);
    _state = State::Connected;
}

void TapjoyDeviceEventTracker::OnConnectFailure() {
    Log::Warning("The offerwall could not connect.");
    // Also releases the wait in Connect, which would otherwise go on after a failure.
    _state = State::ConnectFailed;
}

void TapjoyDeviceEventTracker::TrackEventNewUser(TapjoyStatus status) {
    if (IsConnect()) {
        LogMilestone(status);
        Offerwall::TrackEvent({.name = KeyOf(status), .value = 0});
    }
}

void TapjoyDeviceEventTracker::TrackPurchase(const Platform::Store::Product& product) {
    if (IsConnect()) {
        LogPurchase(product);
        Offerwall::TrackPurchase(
            {product.definition.storeSpecificId, product.metadata.isoCurrencyCode, product.metadata.localizedPrice});
    }
}

void TapjoyEditorEventTracker::TrackEventNewUser(TapjoyStatus status) {
    LogMilestone(status);
}

void TapjoyEditorEventTracker::TrackPurchase(const Platform::Store::Product& product) {
    LogPurchase(product);
}

} // namespace Tamsel
