// Draws of the redrawable kind, as the introduction's first draw is: each draw is shown but not kept, as often as the
// player likes, until the player accepts the last one, which is then kept.

#include "api/records/GachaRecords.h"
#include "devserver/core/Routes.h"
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

Row<GachaSetMaster> PatternOf(Call& call, const GachaRequest& request) {
    const auto& patterns = call.Rules().GachaItem->GachaSetMaster;
    return Require(FirstRow(patterns,
                            [&](const GachaSetMaster& row) {
                                return row.GachaId == request.GachaId && row.SetID == request.SetId &&
                                       row.PatternId == request.PatternId;
                            }),
                   ResultCode::GachaNotPattern);
}

/// One weighted pick among `rows`; null when none has a weight.
template <class T> Row<T> Pick(Call& call, const Rows<T>& rows) {
    int total = 0;
    for (const Row<T>& row : rows) {
        total += std::max(row->Weight, 0);
    }
    if (total <= 0) {
        return nullptr;
    }
    int roll = call.Random(0, total);
    for (const Row<T>& row : rows) {
        roll -= std::max(row->Weight, 0);
        if (roll < 0) {
            return row;
        }
    }
    return nullptr;
}

/// What the pattern's lotteries give, in the order of its contents.
std::vector<ItemDetail> Draw(Call& call, const GachaSetMaster& pattern) {
    const Tables& rules = call.Rules();
    std::vector<ItemDetail> prizes;
    for (const Row<GachaContentMaster>& content : rules.GachaItem->GachaContentMaster) {
        if (content->GachaId != pattern.GachaId || content->SetID != pattern.SetID ||
            content->PatternId != pattern.PatternId) {
            continue;
        }
        const Rows<GachaLotterySetMaster> rarities =
            RowsWhere(rules.ServerItem->GachaLotterySetMaster,
                      [&](const GachaLotterySetMaster& row) { return row.LotterySetId == content->LotterySetId; });
        for (int n = 0; n < content->LotteryNum; ++n) {
            const Row<GachaLotterySetMaster> rarity = Require(Pick(call, rarities), ResultCode::GachaNotProducts);
            const Rows<GachaPrizeSetMaster> prizeRows =
                RowsWhere(rules.ServerItem->GachaPrizeSetMaster,
                          [&](const GachaPrizeSetMaster& row) { return row.PrizeSetId == rarity->PrizeSetId; });
            const Row<GachaPrizeSetMaster> prize = Require(Pick(call, prizeRows), ResultCode::GachaNotProducts);
            prizes.emplace_back(ItemID(prize->ItemCategoryId, prize->ItemId), std::max(prize->ItemNum, 1));
        }
    }
    Require(!prizes.empty(), ResultCode::GachaNotProducts);
    return prizes;
}

GachaResponse Execute(Call& call, const GachaRequest& request) {
    const Row<GachaSetMaster> pattern = PatternOf(call, request);
    // TODO(outgame/gacha_shop): draws that are paid for and kept at once.
    Require(pattern->Limit == LimitKind::Retry, ResultCode::GachaNotAvailable);
    // The first draw is the tutorial's, and is drawn while the tutorial asks for it.
    Require(call.Mine<TutorialProgress>().open.ShouldDrawGacha, ResultCode::GachaNotAvailable);
    PendingDraw& pending = call.Mine<PendingDraw>();
    pending = {request.GachaId, request.SetId, request.PatternId, Draw(call, *pattern)};
    GachaResponse answer;
    answer.Adds = std::vector<UserItemDataResponse>();
    for (const ItemDetail& prize : pending.prizes) {
        answer.Adds.push_back({prize, prize.ItemNum});
    }
    return answer;
}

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
    return answer;
}

const Routes routes = {
    Post(EndPoint::GetGachaExec, &Execute),
    Post(EndPoint::GachaRetryDecision, &Decide),
};

} // namespace
} // namespace Tamsel::Server
