/*
 * Sends draws and shop purchases, each request captured by value so that it outlives the call that
 * started it. Draws and purchases that count are applied to the store before the caller hears of
 * them.
 */
#include "userdata/operations/Answers.h"
#include "userdata/operations/Request.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

using UserDataRequest::ApplyAndReport;
using UserDataRequest::Send;

Routine UserData::RoundGacha(int gachaId, int setId, int patternId, OnResult<UserGachaResponse> callback) {
    // The server knows a set by one byte.
    const GachaRequest request{gachaId, static_cast<uint8_t>(setId), patternId};
    co_await Send<UserGachaResponse>(
        [request](INetworkManager& api, auto reply) { api.Gacha<UserGachaResponse>(request, reply); },
        ApplyAndReport(this, callback));
}

// Hands the answer straight to the callback and stores nothing. The store changes only through
// DecideRetryGacha().
Routine UserData::RetryGacha(GachaRequest request, OnResult<UserGachaResponse> callback) {
    co_await Send<UserGachaResponse>(
        [request](INetworkManager& api, auto reply) { api.Gacha<UserGachaResponse>(request, reply); }, callback);
}

Routine UserData::DecideRetryGacha(GachaRequest request, Action<> callback) {
    co_await Send<UserGachaResponse>(
        [request](INetworkManager& api, auto reply) { api.GachaRetryDecision<UserGachaResponse>(request, reply); },
        ApplyAndReport<UserGachaResponse>(this, [callback](auto) { callback(); }));
}

Routine UserData::BuyShopItem(ShopBuyRequest request, OnResult<UserShopBuyResponse> callback) {
    co_await Send<UserShopBuyResponse>(
        [request](INetworkManager& api, auto reply) { api.BuyShopItem<UserShopBuyResponse>(request, reply); },
        [this, callback](auto answer) {
            // Apply() comes first because it turns the counts in Items into gains, which the
            // callback then sees. Without an answer the callback is not called.
            if (answer) {
                answer->Apply(*this);
                callback(answer);
            }
        });
}

} // namespace Tamsel
