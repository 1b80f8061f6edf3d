/*
 * Turns game milestones and store purchases into events for the attribution SDK. Tracking depends
 * on one flag, which Connect sets; a report made before that is dropped, not queued. Quest clears
 * are first mapped to a milestone and then take the same path as any other milestone, while a
 * purchase builds its own event to add revenue and a transaction id.
 */
#include "api/measure/AdjustWrapper.h"

#include "api/account/AccountWrapper.h"
#include "api/measure/LiveService.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/Deployment.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "platform/store/Store.h"
#include "platform/tracking/Attribution.h"

namespace Tamsel::AdjustWrapper {
namespace {

namespace Attribution = Platform::Attribution;
using enum AdjustStatus;

// A quest that is not listed here reports nothing. Clearing quest 10061, for example, sends
// IntroStage6Battle1Clear.
const std::map<int, AdjustStatus> _questClearCheckMap = {
    {100104, IntroStage1Clear},     {10061, IntroStage6Battle1Clear}, {10062, IntroStage6Battle2Clear},
    {11073, C1Stage07Battle3Clear}, {11123, C1Stage12Battle3Clear},   {11153, C1Stage15Battle3Clear},
    {21073, C2Stage07Battle3Clear}, {21113, C2Stage11Battle3Clear},   {21153, C2Stage15Battle3Clear},
    {31093, C3Stage09Battle3Clear}, {31133, C3Stage13Battle3Clear},   {31153, C3Stage15Battle3Clear},
};

PerRun<bool> _initialized;

const std::string& AppToken() {
    return KestroFW::Deployment::Current().attributionToken;
}

// The numeric value of the status is its position in the deployment's token list, so the list must
// keep the order of the enum. A status past the end of the list gets an empty token.
Attribution::Event EventOf(AdjustStatus status) {
    const std::vector<std::string>& _tokenMap = KestroFW::Deployment::Current().attributionEventTokens;
    const auto index = static_cast<size_t>(status);
    return {.token = index < _tokenMap.size() ? _tokenMap[index] : "",
            .callbackParameters = {{"vhacode", AccountWrapper::Instance()->VhaCode()}}};
}

} // namespace

void Connect(const std::string& vhacode) {
    if (*_initialized) {
        return;
    }
    // Returns before the flag is set, so a later call with a code can still connect.
    if (vhacode.empty()) {
        Log::Error("vhacode is invalid empty.");
        return;
    }
    // Any id but the live one selects the sandbox and verbose logging.
    const bool live = FrameworkServices::ApplicationSettingManager()->GetQuillServiceId() == QuillLiveServiceID;
    Attribution::Start({AppToken(), live ? Attribution::Environment::Production : Attribution::Environment::Sandbox,
                        live ? Attribution::LogLevel::Suppress : Attribution::LogLevel::Verbose});
    *_initialized = true;
    // Must follow the setting of the flag, or TrackEvent would drop this first event.
    TrackEvent(AppLunch);
}

void TrackEvent(AdjustStatus status) {
    if (*_initialized) {
        Log::Debug("attribution event: {}", EnumName(status));
        Attribution::TrackEvent(EventOf(status));
    }
}

void TrackEventQuestClear(int questId) {
    if (const auto milestone = _questClearCheckMap.find(questId); milestone != _questClearCheckMap.end()) {
        TrackEvent(milestone->second);
    }
}

void TrackPurchase(const Platform::Store::Product& product) {
    // This path does not go through TrackEvent, so it needs its own check of the flag.
    if (!*_initialized) {
        return;
    }
    Log::Debug("attribution purchase: {}", product.metadata.localizedTitle);
    Attribution::Event event = EventOf(Purchase);
    event.revenue = {static_cast<float>(product.metadata.localizedPrice), product.metadata.isoCurrencyCode};
    event.transactionId = product.transactionID;
    Attribution::TrackEvent(std::move(event));
}

} // namespace Tamsel::AdjustWrapper
