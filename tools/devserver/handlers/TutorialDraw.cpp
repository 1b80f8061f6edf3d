// Draws of the redrawable kind, as the introduction's first draw is: each draw is shown but not kept, as often as the
// player likes, until the player accepts the last one, which is then kept. The gacha's draw hands them over.

#include "devserver/core/Routes.h"
#include "devserver/handlers/GachaDraws.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/shop/GachaMasterItem.h"

namespace Tamsel::Server {
namespace {

/// The last draw that waits to be accepted.
struct PendingDraw {
    int gachaId = 0;
    int setId = 0;
    int patternId = 0;
    std::vector<ItemDetail> prizes;
    RECORD(PendingDraw, gachaId, setId, patternId, prizes);
};

} // namespace

GachaResponse DrawToDecide(Call& call, const GachaSetMaster& pattern) {
    // The first draw is the tutorial's, and is drawn while the tutorial asks for it.
    Require(call.Mine<TutorialProgress>().open.ShouldDrawGacha, ResultCode::GachaNotAvailable);
    std::vector<ItemDetail> prizes = DrawPrizes(call, pattern);
    Require(!prizes.empty(), ResultCode::GachaNotProducts);
    PendingDraw& pending = call.Mine<PendingDraw>();
    pending = {pattern.GachaId, pattern.SetID, pattern.PatternId, std::move(prizes)};
    GachaResponse answer;
    answer.Adds = std::vector<UserItemDataResponse>();
    for (const ItemDetail& prize : pending.prizes) {
        answer.Adds.push_back({prize, prize.ItemNum});
    }
    return answer;
}

namespace {

GachaResponse Decide(Call& call, const GachaRequest& request) {
    PendingDraw& pending = call.Mine<PendingDraw>();
    Require(!pending.prizes.empty() && pending.gachaId == request.GachaId && pending.setId == request.SetId &&
                pending.patternId == request.PatternId,
            ResultCode::GachaNotPattern);
    Player player(call);
    GachaResponse answer;
    answer.Adds = std::vector<UserItemDataResponse>();
    for (const ItemDetail& prize : pending.prizes) {
        player.Grant(prize, prize.ItemNum);
        answer.Adds.push_back({prize, prize.ItemNum});
    }
    pending = {};
    call.Mine<TutorialProgress>().open.ShouldDrawGacha = false;
    const Changes& changed = player.Changed();
    answer.Items = changed.items;
    answer.PCAdd = changed.characters;
    answer.EquipAdd = changed.equipment;
    answer.Dresses = changed.dresses;
    answer.PCDuplicates = std::vector<GachaResponse::DuplicateResponce>{};
    for (const auto& [characterId, became] : changed.duplicates) {
        answer.PCDuplicates.push_back({characterId, std::make_shared<UserItemDataResponse>(became)});
    }
    return answer;
}

const Routes routes = {
    Post(EndPoint::GachaRetryDecision, &Decide),
};

} // namespace
} // namespace Tamsel::Server
