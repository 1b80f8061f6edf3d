/*
 * Gathers flags, the user ID, events and purchases in one record per run, which callers read
 * through Recorded but cannot change there.
 */
#include "platform/tracking/Offerwall.h"

#include "engine/core/PerRun.h"
#include "engine/routine/Timers.h"
#include "platform/net/Reachability.h"

namespace Platform::Offerwall {
namespace {

Engine::PerRun<Record> record;

} // namespace

const Record& Recorded() {
    return *record;
}

void SetDebugEnabled(bool enabled) {
    record->debugEnabled = enabled;
}

void Connect(const std::string& sdkKey, Engine::Action<> onSuccess, Engine::Action<> onFailure) {
    // The outcome is fixed here, so a network change before the callback runs does not alter it.
    // An empty key fails even when the device is online.
    record->connected = !sdkKey.empty() && Reachability::IsOnline();
    Engine::AfterFrames(1, record->connected ? onSuccess : onFailure);
}

void SetUserID(std::string userId) {
    record->userId = std::move(userId);
}

void TrackEvent(Event event) {
    record->events.push_back(std::move(event));
}

void TrackPurchase(Purchase purchase) {
    record->purchases.push_back(std::move(purchase));
}

} // namespace Platform::Offerwall
