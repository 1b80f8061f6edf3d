/*
 * Reports a new player's progress to the offerwall, with the game server as the record of what was
 * reached. Connect sets up the tracker and then starts a fetch of the stored status. A milestone
 * first raises the local status, is then saved on the server, and reaches the tracker only from
 * the server's answer. Purchases skip the status and go straight to the tracker.
 */
#include "api/measure/TapjoyWrapper.h"

#include "api/account/AccountWrapper.h"
#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/measure/TapjoyEventTrackers.h"

#include <map>

namespace Tamsel::TapjoyWrapper {
namespace {

using enum TapjoyStatus;
using QuestMilestones = std::map<int, TapjoyStatus>;

const QuestMilestones _questStartCheckMap = {
    {10021, IntroStage2Buttle1Start}, {10032, IntroStage3Buttle2Start}, {10034, IntroStage3Buttle4Start},
    {10041, IntroStage4Buttle1Start}, {10051, IntroStage5Buttle1Start}, {100601, IntroStage6Start},
    {11011, C1Stage1Buttle1Start},    {11021, C1Stage2Buttle1Start},
};

const QuestMilestones _questClearCheckMap = {
    {10011, IntroStage1Buttle1Clear},
    {100104, IntroStage1Clear},
    {100603, IntroStage6Clear},
};

PerRun<TapjoyStatus> _status;
PerRun<std::unique_ptr<ITapjoyEventTracker>> _eventTracker;

// Waits for the game login, which may come after the SDK's connection, before it asks the server.
Routine FetchStatus() {
    co_await Until([] { return AccountWrapper::Instance()->IsLogined(); });
    ApiServices::NetworkManager()->GetUserTapjoyStatus([](TapjoyStatus stored) {
        *_status = stored;
        // None means that no milestone is stored for the account yet, so the launch is reported as
        // its first.
        if (stored == None) {
            TrackEventNewUser(AppLunch);
        }
    });
}

void TrackQuest(const QuestMilestones& milestones, int questId) {
    if (const auto milestone = milestones.find(questId); milestone != milestones.end()) {
        TrackEventNewUser(milestone->second);
    }
}

} // namespace

Routine Connect(std::string vhacode) {
    // The tracker is kept even if its connection is refused or fails, so later logins in the run
    // skip this step and only fetch the status.
    if (!*_eventTracker) {
        *_eventTracker = std::make_unique<TapjoyDeviceEventTracker>();
        co_await (*_eventTracker)->Connect(vhacode);
    }
    StartDetached(FetchStatus());
}

TapjoyStatus Status() {
    return *_status;
}

void TrackEventNewUser(TapjoyStatus status) {
    // Statuses are compared by their order in the enum: reaching a later one first means that an
    // earlier one is no longer reported.
    if (*_status >= status) {
        return;
    }
    *_status = status;
    ApiServices::NetworkManager()->UpdateUserTapjoyStatus(status, [status](TapjoyStatus) {
        if (*_eventTracker) {
            (*_eventTracker)->TrackEventNewUser(status);
        }
    });
}

void TrackEventQuestStartNewUser(int questId) {
    TrackQuest(_questStartCheckMap, questId);
}

void TrackEventQuestClearNewUser(int questId) {
    TrackQuest(_questClearCheckMap, questId);
}

void TrackPurchase(const Platform::Store::Product& product) {
    if (*_eventTracker) {
        (*_eventTracker)->TrackPurchase(product);
    }
}

} // namespace Tamsel::TapjoyWrapper
