#include "api/records/EquipmentRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemsMasterItem.h"

#include <map>

namespace Tamsel::Server {
namespace {

// Growing and selling equipment, and the player's name. Profiles and emblems are in Social.cpp.

/// Raises a piece to a higher level within its cap, for the coins of every level on the way.
EquipEnhanceResponse LevelUp(Call& call, const EquipEnhanceRequest& request) {
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    Player player(call);
    UserEquipItemDataResponse& equipment = player.Equipment(request.UniqueID);
    Require(request.Level > equipment.Level && request.Level <= rules.GetLimitLevel(equipment.LimitBreak),
            ResultCode::BadRequest);
    const auto master = Require(rules.GetEquipItem(equipment.EquipID), ResultCode::NotHaveMaster);
    const auto* costs = Require(EntryAt(rules.EquipEnhance, master->EnhanceId), ResultCode::NotHaveMaster);
    for (const Row<EquipItemEnhanceMaster>& cost : costs->Gets()) {
        if (cost->EquipItemLevel > equipment.Level && cost->EquipItemLevel <= request.Level) {
            player.Charge({ItemCategory::Coin, cost->ItemId}, cost->ItemNum);
        }
    }
    equipment.Level = request.Level;
    player.Recalculate(equipment);
    return {.EquipItem = std::make_shared<UserEquipItemDataResponse>(equipment), .Items = player.Changed().items};
}

/// Raises the cap of a piece by one break, for the materials of the tier that it reaches.
EquipLimitBreakResponse BreakLimit(Call& call, const EquipLimitBreakRequest& request) {
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    Player player(call);
    UserEquipItemDataResponse& equipment = player.Equipment(request.UniqueID);
    const auto master = Require(rules.GetEquipItem(equipment.EquipID), ResultCode::NotHaveMaster);
    const auto* table = Require(EntryAt(rules.EquipLimitBreak, master->LimitBreakId), ResultCode::NotHaveMaster);
    std::vector<Row<EquipItemLimitBreakMaster>> price;
    std::ranges::copy_if(table->Gets(), std::back_inserter(price),
                         [&](const auto& row) { return row->LimitBreak == equipment.LimitBreak + 1; });
    Require(!price.empty(), ResultCode::BadRequest); // It has broken every limit.
    for (const Row<EquipItemLimitBreakMaster>& part : price) {
        player.Charge({part->CategoryId, part->ItemId}, part->ItemNum);
    }
    ++equipment.LimitBreak;
    player.Recalculate(equipment);
    return {.EquipItem = std::make_shared<UserEquipItemDataResponse>(equipment), .Items = player.Changed().items};
}

/// Equipment that is worn comes off first; locked equipment is refused, and so is a list with one piece twice.
EquipItemSellResponse SellEquipment(Call& call, const EquipItemSellRequest& request) {
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    Player player(call);
    Require(!request.UniqueIDs.empty(), ResultCode::BadRequest);

    std::map<ItemID, int> gains;
    std::vector<int64_t> sold;
    for (const int64_t uniqueId : request.UniqueIDs) {
        Require(std::ranges::find(sold, uniqueId) == sold.end(), ResultCode::BadRequest);
        const UserEquipItemDataResponse& equipment = player.Equipment(uniqueId);
        Require(!equipment.Lock, ResultCode::BadRequest);
        const Row<RefItemMaster> item = rules[ItemID::Equipment(equipment.EquipID)];
        const auto* price = item ? EntryAt(rules.ItemPrice, item->PriceId) : nullptr;
        Require(price != nullptr, ResultCode::BadRequest);
        for (const Row<ItemPriceMaster>& part : price->Gets()) {
            gains[ItemID(part->ExchangeCategory, part->ExchangeId)] += part->ExchangeNum;
        }
        if (equipment.EquipedCharaID != 0) {
            player.Equip(equipment.EquipedCharaID, 0);
        }
        sold.push_back(uniqueId);
    }
    std::erase_if(player.Owned().equipment, [&](const UserEquipItemDataResponse& equipment) {
        return std::ranges::find(sold, equipment.UniqueID) != sold.end();
    });

    Inventory& inventory = call.Mine<Inventory>();
    EquipItemSellResponse answer;
    answer.UniqueIDs = std::move(sold);
    for (const auto& [gained, count] : gains) {
        inventory.Add(gained, count);
        ItemGetResponse& entry = answer.GotItems.emplace_back();
        entry.ItemID = gained;
        entry.Added = count;
        entry.Num = inventory.Count(gained);
    }
    answer.GiftBoxSent = call.GetSwitches().giftBoxSent;
    return answer;
}

constexpr size_t LongestName = 12;

/// Counted in characters, not in bytes.
size_t Length(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

/// A line break, a tab or another control character.
bool HasControl(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

/// Nothing but spaces, the ideographic one too.
bool IsBlank(std::string_view text) {
    constexpr std::string_view IdeographicSpace = "\u3000";
    while (!text.empty()) {
        if (text.front() == ' ') {
            text.remove_prefix(1);
        } else if (text.starts_with(IdeographicSpace)) {
            text.remove_prefix(IdeographicSpace.size());
        } else {
            return false;
        }
    }
    return true;
}

std::string ValidName(const std::string& name) {
    Require(!IsBlank(name) && !HasControl(name) && Length(name) <= LongestName, ResultCode::BadRequest);
    return name;
}

// Naming the player is also the introduction's step of the name.
std::string UpdateName(Call& call, const UserNameRequest& request) {
    std::string name = Player(call).Profile().name = ValidName(request.PlayerName);
    call.Mine<TutorialProgress>().open.ShouldInputName = false;
    return name;
}

const Routes routes = {
    Post(EndPoint::GetEquipLevelup, &LevelUp),
    Post(EndPoint::GetEquipLimitBreak, &BreakLimit),
    Post(EndPoint::GetEquipItemSell, &SellEquipment),
    Post(EndPoint::UpdateUserName, &UpdateName),
};

} // namespace
} // namespace Tamsel::Server
