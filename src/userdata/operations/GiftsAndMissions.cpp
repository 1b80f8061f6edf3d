/*
 * Fetches the gift box and its log, opens gifts and collects mission rewards. Gift lists are only
 * passed on, while opened gifts are applied to the store. The four mission methods differ in
 * request and answer type but share ReceiveMissionReward(), which sends, stores and then shows the
 * rewards.
 */
#include "api/records/MissionRecords.h"
#include "framework/FrameworkServices.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/UserDataServices.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/Request.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

using UserDataRequest::ApplyAndReport;
using UserDataRequest::Send;

Routine UserData::GetGiftList(int page, OnResult<GiftPageResponse> callback) {
    co_await Send<GiftPageResponse>([page](INetworkManager& api, auto reply) { api.GetGiftList({page}, reply); },
                                    [callback](auto answer) {
                                        Answered(answer);
                                        callback(answer);
                                    });
}

Routine UserData::GetGiftLog(int page, OnResult<GiftLogPageResponse> callback) {
    co_await Send<GiftLogPageResponse>([page](INetworkManager& api, auto reply) { api.GetGiftLogList({page}, reply); },
                                       [callback](auto answer) {
                                           Answered(answer);
                                           callback(answer);
                                       });
}

// Opens one gift by its id. The overload below takes a page as an int, so the argument's type
// decides: an id narrowed to int would open a page of gifts instead.
Routine UserData::OpenGift(int64_t uniqueID, OnResult<UserGiftOpenResponse> callback) {
    const GiftOpenRequest request{uniqueID};
    co_await Send<UserGiftOpenResponse>(
        [request](INetworkManager& api, auto reply) { api.OpenGift<UserGiftOpenResponse>(request, reply); },
        ApplyAndReport(this, callback));
}

Routine UserData::OpenGift(int page, OnResult<UserGiftOpenResponse> callback) {
    const GiftOpenBulkRequest request{page};
    co_await Send<UserGiftOpenResponse>(
        [request](INetworkManager& api, auto reply) { api.OpenGift<UserGiftOpenResponse>(request, reply); },
        ApplyAndReport(this, callback));
}

// `send` and `callback` are taken by value because the callers are plain functions that return the
// routine at once; references to their locals would dangle when it resumes. T is deduced from the
// callback.
template <class T, class Sender>
Routine UserData::ReceiveMissionReward(Sender send, OnResult<T> callback, bool isBulk) {
    // Carries the answer out of the reply handler to the code after the wait. It stays null if no
    // answer came.
    const Cell<std::shared_ptr<T>> received;
    co_await Send<T>(send, [received, callback](std::shared_ptr<T> answer) {
        received.Set(answer);
        // The callback runs before the rewards are stored, so it must not expect the new item
        // counts in the store.
        callback(answer);
    });
    // The services may have gone during the wait, so this is checked before they are used again.
    if (!FrameworkServices::Available()) {
        co_return;
    }
    // Done before the null check, so that a failed request also ends the loading state.
    UserDataServices::SetNowLoading(false);
    const std::shared_ptr<T> reward = *received;
    if (!reward) {
        co_return;
    }
    // Nothing is stored when there are no reward items, yet ShowRewards() still runs and gets the
    // empty list along with SendGift.
    if (!reward->RewardItems.empty()) {
        StoreItemsAndEmblems(reward->UpdateUserItems);
    }
    co_await UserDataServices::ShowRewards(isBulk, MainTexts::GetCommonTxt("RewardMission"), reward->RewardItems,
                                           reward->SendGift);
}

Routine UserData::ClearMission(MissionRequest request, OnResult<MissionRewardResponse> callback) {
    const auto send = [request](INetworkManager& api, auto reply) { api.GetRegularReward(request, reply); };
    return ReceiveMissionReward(send, callback, /*isBulk=*/false);
}

Routine UserData::ClearMission(MissionBulkRequest request, OnResult<MissionRewardResponse> callback) {
    const auto send = [request](INetworkManager& api, auto reply) { api.GetBulkRegularReward(request, reply); };
    return ReceiveMissionReward(send, callback, /*isBulk=*/true);
}

Routine UserData::ClearEventMission(MissionRequest request, OnResult<EventMissionRewardResponse> callback) {
    const auto send = [request](INetworkManager& api, auto reply) { api.GetEventReward(request, reply); };
    return ReceiveMissionReward(send, callback, /*isBulk=*/false);
}

// The bulk flag reaches only ShowRewards(); storing works the same as for a single mission.
Routine UserData::ClearEventMission(MissionBulkRequest request, OnResult<EventMissionRewardResponse> callback) {
    const auto send = [request](INetworkManager& api, auto reply) { api.GetBulkEventReward(request, reply); };
    return ReceiveMissionReward(send, callback, /*isBulk=*/true);
}

} // namespace Tamsel
