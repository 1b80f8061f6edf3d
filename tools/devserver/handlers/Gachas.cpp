// The draws: which patterns can be drawn now, their rates, and the draw itself, which charges the pattern's item, picks
// the prizes from its lotteries, converts crew members met again into their symbols and sends equipment beyond the
// player's room to the gift box.

#include "api/records/GachaRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/handlers/GachaDraws.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/EndPoint.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"

#include <fmt/format.h>

#include <set>

namespace Tamsel::Server {
namespace {

/// A gacha without an end is open until this year, as far as its row says.
constexpr int OpenEndYear = 2099;

/// How often a player has drawn one pattern, and when last.
struct GachaHistory {
    std::vector<GachaUserDto> patterns;

    GachaUserDto& Of(const GachaSetMaster& pattern) {
        for (GachaUserDto& drawn : patterns) {
            if (drawn.GachaId == pattern.GachaId && drawn.GachaSetId == pattern.SetID &&
                drawn.GachaPatternId == pattern.PatternId) {
                return drawn;
            }
        }
        GachaUserDto& added = patterns.emplace_back();
        added.GachaId = pattern.GachaId;
        added.GachaSetId = pattern.SetID;
        added.GachaPatternId = pattern.PatternId;
        return added;
    }

    RECORD(GachaHistory, patterns);
};

Row<GachaMaster> GachaOf(Call& call, int gachaId) {
    return FirstRow(call.Rules().GachaItem->GachaMaster, &GachaMaster::GachaId, gachaId);
}

bool IsOpen(Call& call, const GachaMaster& gacha) {
    const bool hasEnd = gacha.To > gacha.From && gacha.To.Clock().Year() < OpenEndYear;
    return call.Now() >= gacha.From && (!hasEnd || call.Now() < gacha.To);
}

/// Draws counted against the pattern's limit: today's for a daily one, all of them for one that is limited for good.
int DrawsCounted(Call& call, const GachaSetMaster& pattern) {
    const GachaUserDto& drawn = call.Mine<GachaHistory>().Of(pattern);
    switch (pattern.Limit) {
    case LimitKind::Daily: {
        const DateTimeOffset today(call.Now().Clock().Date(), call.Now().Offset());
        return drawn.LastTime >= today ? drawn.GachaCount : 0;
    }
    case LimitKind::LifeTime:
        return drawn.GachaCount;
    default:
        return 0;
    }
}

bool WithinLimit(Call& call, const GachaSetMaster& pattern) {
    const bool limited = pattern.Limit == LimitKind::Daily || pattern.Limit == LimitKind::LifeTime;
    return !limited || DrawsCounted(call, pattern) < pattern.LimitNum;
}

/// Whether the player may draw the pattern now. The first-time gacha is there only while its tutorial step is open,
/// and then alone; the introduction's draws have requests of their own.
bool IsDrawable(Call& call, const GachaSetMaster& pattern) {
    const auto gacha = GachaOf(call, pattern.GachaId);
    if (!gacha || !IsOpen(call, *gacha) || gacha->DisplayType == GachaDisplayType::Tutorial) {
        return false;
    }
    const bool firstDrawOpen = call.Mine<TutorialProgress>().open.ShouldGoGacha;
    if ((gacha->DisplayType == GachaDisplayType::First) != firstDrawOpen) {
        return false;
    }
    return WithinLimit(call, pattern);
}

GachaMasterResponse ListGachas(Call& call) {
    GachaMasterResponse answer;
    answer.GachaSets = std::vector<GachaSetResponse>{};
    // In table order, which the pages keep for their buttons.
    for (const Row<GachaSetMaster>& pattern : call.Rules().GachaItem->GachaSetMaster) {
        if (IsDrawable(call, *pattern)) {
            answer.GachaSets.push_back({pattern->GachaId, pattern->SetID, pattern->PatternId, pattern->Priority});
        }
    }
    return answer;
}

/// One row of the rows by weight; null when there are none. All weights 0 give the first.
template <class T> Row<T> PickByWeight(Call& call, const Rows<T>& rows) {
    int total = 0;
    for (const Row<T>& row : rows) {
        total += std::max(0, row->Weight);
    }
    if (rows.empty()) {
        return nullptr;
    }
    int roll = call.Random(0, total);
    for (const Row<T>& row : rows) {
        if (roll < row->Weight) {
            return row;
        }
        roll -= std::max(0, row->Weight);
    }
    return rows.front();
}

} // namespace

std::vector<ItemDetail> DrawPrizes(Call& call, const GachaSetMaster& pattern) {
    const ServerMasterItem& server = *call.Rules().ServerItem;
    std::vector<ItemDetail> prizes;
    for (const Row<GachaContentMaster>& content : call.Rules().GachaItem->GachaContentMaster) {
        if (content->GachaId != pattern.GachaId || content->SetID != pattern.SetID ||
            content->PatternId != pattern.PatternId) {
            continue;
        }
        const Rows<GachaLotterySetMaster> rarities =
            RowsWhere(server.GachaLotterySetMaster, &GachaLotterySetMaster::LotterySetId, content->LotterySetId);
        for (int draw = 0; draw < content->LotteryNum; ++draw) {
            const auto rarity = Require(PickByWeight(call, rarities), ResultCode::NotHaveMaster);
            const auto prize =
                Require(PickByWeight(call, RowsWhere(server.GachaPrizeSetMaster, &GachaPrizeSetMaster::PrizeSetId,
                                                     rarity->PrizeSetId)),
                        ResultCode::NotHaveMaster);
            prizes.push_back({ItemID(prize->ItemCategoryId, prize->ItemId), prize->ItemNum});
        }
    }
    return prizes;
}

namespace {

/// The extras of the pattern: one by weight of each group that shares a parent.
std::vector<ItemDetail> DrawBonus(Call& call, const GachaSetMaster& pattern) {
    std::map<int, Rows<GachaBonusMaster>> groups;
    for (const Row<GachaBonusMaster>& bonus : call.Rules().ServerItem->GachaBonusMaster) {
        if (bonus->GachaId == pattern.GachaId && bonus->SetID == pattern.SetID &&
            bonus->PatternId == pattern.PatternId) {
            groups[bonus->Parent].push_back(bonus);
        }
    }
    std::vector<ItemDetail> extras;
    for (const auto& [parent, rows] : groups) {
        if (const auto bonus = PickByWeight(call, rows)) {
            extras.push_back({ItemID(bonus->ItemCategoryId, bonus->ItemId), bonus->Num});
        }
    }
    return extras;
}

/// What a crew member met again turns into: the rule for their rarity, and without one a symbol of their own.
ItemDetail ConversionOf(Call& call, int characterId) {
    const auto character = Require(RowAt(call.Rules().PCItem->PCMaster, characterId), ResultCode::NotHaveMaster);
    for (const Row<ItemUseCategoryMaster>& rule : call.Rules().ItemsItem->ItemUseCategoryMaster) {
        if (rule->UseCategory == UseCategory::CharOverlapItem && rule->CategoryId == ItemCategory::Character &&
            rule->Value1 == static_cast<int>(character->Rarity)) {
            return {ItemID(rule->ChangeCategoryId, rule->ItemId == 0 ? characterId : rule->ItemId), rule->Value2};
        }
    }
    return {ItemID(ItemCategory::LimitBreakItem, characterId), 1};
}

UserItemDataResponse Wire(const ItemDetail& item) {
    return {static_cast<const ItemID&>(item), item.ItemNum};
}

/// Gives the player a draw's prizes and lists them in the answer: a crew member met again becomes his symbol, and
/// equipment beyond the player's room waits in the gift box, which the answer's item error tells of.
void GivePrizes(Call& call, Player& player, const std::vector<ItemDetail>& prizes, GachaResponse& answer) {
    answer.Adds = std::vector<UserItemDataResponse>{};
    answer.PCDuplicates = std::vector<GachaResponse::DuplicateResponce>{};
    int room = std::max(0, player.Profile().equipItemLimit - static_cast<int>(player.Owned().equipment.size()));
    int sent = 0;
    int given = 0;
    for (const ItemDetail& prize : prizes) {
        answer.Adds.push_back(Wire(prize));
        const ItemID& item = prize;
        if (item.Category() == ItemCategory::Character && player.Count(item) > 0) {
            const ItemDetail conversion = ConversionOf(call, item.ID());
            player.Grant(conversion, conversion.ItemNum);
            answer.PCDuplicates.push_back({item.ID(), std::make_shared<UserItemDataResponse>(Wire(conversion))});
        } else if (item.Category() == ItemCategory::Equipment && prize.ItemNum > room) {
            // What does not fit waits in the gift box.
            if (room > 0) {
                player.Grant(item, room);
            }
            GiftBox::Of(call).Send(call, {item, prize.ItemNum - room}, "From a draw.", GiftBox::Keeping::Forever);
            room = 0;
            ++sent;
            continue;
        } else {
            player.Grant(item, prize.ItemNum);
            room -= item.Category() == ItemCategory::Equipment ? prize.ItemNum : 0;
        }
        ++given;
    }
    answer.GetItemError = sent == 0    ? GetItemError::None
                          : given == 0 ? GetItemError::AllFailed
                                       : GetItemError::PartiallyFailed;
}

GachaResponse Draw(Call& call, const GachaRequest& request) {
    const Row<GachaSetMaster> pattern = Require(FirstRow(call.Rules().GachaItem->GachaSetMaster,
                                                         [&](const GachaSetMaster& row) {
                                                             return row.GachaId == request.GachaId &&
                                                                    row.SetID == request.SetId &&
                                                                    row.PatternId == request.PatternId;
                                                         }),
                                                ResultCode::BadRequest);
    if (pattern->Limit == LimitKind::Retry) {
        return DrawToDecide(call, *pattern);
    }
    Require(IsDrawable(call, *pattern), ResultCode::BadRequest);
    // A pattern whose lotteries give nothing is refused before it is paid for.
    const std::vector<ItemDetail> prizes = DrawPrizes(call, *pattern);
    Require(!prizes.empty(), ResultCode::GachaNotProducts);

    Player player(call);
    player.Charge({pattern->UseItemCategoryId, pattern->UseItemId}, pattern->Need);
    GachaUserDto& drawn = call.Mine<GachaHistory>().Of(*pattern);
    drawn.UserId = call.PlayerId();
    drawn.GachaCount = DrawsCounted(call, *pattern) + 1;
    drawn.LastTime = call.Now();

    GachaResponse answer;
    GivePrizes(call, player, prizes, answer);
    answer.Bonus = std::vector<UserItemDataResponse>{};
    for (const ItemDetail& extra : DrawBonus(call, *pattern)) {
        player.Grant(extra, extra.ItemNum);
        answer.Bonus.push_back(Wire(extra));
    }
    if (GachaOf(call, pattern->GachaId)->DisplayType == GachaDisplayType::First) {
        call.Mine<TutorialProgress>().open.ShouldGoGacha = false;
    }
    // One more of the same is offered while the limits allow it; whether the player can pay is the client's check.
    answer.Continuous = IsDrawable(call, *pattern);

    const Changes& changed = player.Changed();
    answer.PCAdd = changed.characters;
    answer.EquipAdd = changed.equipment;
    answer.Dresses = changed.dresses;
    answer.Items = changed.items;
    return answer;
}

/// A rate as the rate page shows it.
std::string Percent(double share) {
    return fmt::format("{:.3f}%", share * 100);
}

std::string NameOf(Call& call, const ItemID& item) {
    if (item.Category() == ItemCategory::Character) {
        const auto character = RowAt(call.Rules().PCItem->PCMaster, item.ID());
        return character ? character->Name : std::string();
    }
    const auto row = (*call.Rules().ItemsItem)[item];
    return row ? row->Name : std::string();
}

GachaItemRateDto RateOf(Call& call, const ItemID& item, double share, bool pickedUp) {
    GachaItemRateDto rate;
    rate.Up = pickedUp;
    rate.Name = NameOf(call, item);
    rate.Rate = Percent(share);
    rate.Rarity = Rarity::None;
    rate.Element = Element::None;
    rate.Role = CharacterRole::None;
    if (item.Category() == ItemCategory::Character) {
        if (const auto character = RowAt(call.Rules().PCItem->PCMaster, item.ID())) {
            rate.Rarity = character->Rarity;
            rate.Element = character->Element;
            rate.Role = character->MainRole;
        }
    } else if (item.Category() == ItemCategory::Equipment) {
        if (const auto equipment = call.Rules().ItemsItem->GetEquipItem(item.ID())) {
            rate.Rarity = equipment->Rar;
            rate.Role = equipment->Role;
        }
    }
    return rate;
}

/// The rates of every lottery that the gacha's patterns draw from, each once, in the order first drawn from.
GachaRateResponse Rates(Call& call) {
    const int gachaId = call.Segment();
    const GachaMasterItem& gachas = *call.Rules().GachaItem;
    const ServerMasterItem& server = *call.Rules().ServerItem;
    Require(GachaOf(call, gachaId), ResultCode::BadRequest);
    std::set<std::pair<ItemCategory, int>> pickedUp;
    for (const Row<GachaPickUpMaster>& pickUp :
         RowsWhere(gachas.GachaPickUpMaster, &GachaPickUpMaster::GachaId, gachaId)) {
        pickedUp.insert({pickUp->PickUpItemCategory, pickUp->PickUpItemId});
    }

    GachaRateResponse answer;
    answer.RarityTables = std::vector<GachaRarityTableDto>{};
    answer.ItemTables = std::vector<GachaItemTableDto>{};
    answer.Captions = std::vector<std::string>{};
    std::set<int> shown;
    for (const Row<GachaContentMaster>& content :
         RowsWhere(gachas.GachaContentMaster, &GachaContentMaster::GachaId, gachaId)) {
        if (!shown.insert(content->LotterySetId).second) {
            continue;
        }
        const Rows<GachaLotterySetMaster> rarities =
            RowsWhere(server.GachaLotterySetMaster, &GachaLotterySetMaster::LotterySetId, content->LotterySetId);
        if (rarities.empty()) {
            continue;
        }
        int rarityTotal = 0;
        for (const auto& rarity : rarities) {
            rarityTotal += std::max(0, rarity->Weight);
        }
        GachaRarityTableDto& rarityTable = answer.RarityTables.emplace_back();
        rarityTable.Title = rarities.front()->TableTitle;
        rarityTable.Rates = std::vector<GachaRarityRateDto>{};
        for (const auto& rarity : rarities) {
            const double share = rarityTotal > 0 ? static_cast<double>(rarity->Weight) / rarityTotal : 0;
            rarityTable.Rates.push_back({Percent(share), rarity->Rarity});

            const Rows<GachaPrizeSetMaster> prizes =
                RowsWhere(server.GachaPrizeSetMaster, &GachaPrizeSetMaster::PrizeSetId, rarity->PrizeSetId);
            int prizeTotal = 0;
            for (const auto& prize : prizes) {
                prizeTotal += std::max(0, prize->Weight);
            }
            GachaItemTableDto& itemTable = answer.ItemTables.emplace_back();
            itemTable.Title = fmt::format("{}: {}", rarity->TableTitle, rarity->DetailTitle);
            itemTable.Rates = std::vector<GachaItemRateDto>{};
            for (const auto& prize : prizes) {
                const double prizeShare = prizeTotal > 0 ? static_cast<double>(prize->Weight) / prizeTotal : 0;
                itemTable.Rates.push_back(RateOf(call, ItemID(prize->ItemCategoryId, prize->ItemId), share * prizeShare,
                                                 pickedUp.contains({prize->ItemCategoryId, prize->ItemId})));
            }
        }
    }
    Rows<GachaRateCaptionMaster> captions =
        RowsWhere(server.GachaRateCaptionMaster, &GachaRateCaptionMaster::GachaId, gachaId);
    std::stable_sort(captions.begin(), captions.end(),
                     [](const auto& a, const auto& b) { return a->OrderId < b->OrderId; });
    for (const auto& caption : captions) {
        answer.Captions.push_back(caption->Caption);
    }
    return answer;
}

const Routes routes = {
    Get(EndPoint::GetGachaData, &ListGachas),
    Get(EndPoint::GetGachaRate, &Rates),
    Post(EndPoint::GetGachaExec, &Draw),
};

} // namespace
} // namespace Tamsel::Server
