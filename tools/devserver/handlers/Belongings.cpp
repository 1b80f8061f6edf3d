#include "api/records/EquipmentRecords.h"
#include "api/records/UserRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/item/ItemsMasterItem.h"

#include <map>

namespace Tamsel::Server {
namespace {

// Selling equipment, the player's name and profile, and the marks on emblems that have been seen.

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
constexpr size_t LongestComment = 60;

/// Counted in characters, not in bytes.
size_t Length(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string ValidName(const std::string& name) {
    Require(!name.empty() && Length(name) <= LongestName, ResultCode::BadRequest);
    return name;
}

std::string UpdateName(Call& call, const UserNameRequest& request) {
    return Player(call).Profile().name = ValidName(request.PlayerName);
}

UserProfileResponse UpdateProfile(Call& call, const UserProfileRequest& request) {
    const Player player(call);
    Require(Length(request.PlayerComment) <= LongestComment, ResultCode::BadRequest);
    Require(request.PlayerEmblemId == 0 || player.Count({ItemCategory::Emblem, request.PlayerEmblemId}) > 0,
            ResultCode::ItemNotExist);
    PlayerProfile& profile = player.Profile();
    profile.name = ValidName(request.PlayerName);
    profile.comment = request.PlayerComment;
    profile.emblemId = request.PlayerEmblemId;

    UserProfileResponse answer{.PlayerName = profile.name,
                               .PlayerId = call.PlayerId(),
                               .Friendcode = player.Friendcode(),
                               .UserLevel = static_cast<int16_t>(player.Rank()),
                               .FavoriteCharacterId = profile.favoriteCharacterId,
                               .SupportCharacterId = profile.supportCharacterId,
                               .ProfileComment = profile.comment,
                               .PlayerEmblemId = profile.emblemId};
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    for (const ItemDetail& item : call.Mine<Inventory>().items) {
        const auto emblem =
            item.Category() == ItemCategory::Emblem && item.ItemNum > 0 ? RowAt(rules.Emblems, item.ID()) : nullptr;
        if (!emblem) {
            continue;
        }
        answer.GoldEmblemNum += emblem->Rarity == EmblemRarity::Gold;
        answer.SilverEmblemNum += emblem->Rarity == EmblemRarity::Silver;
        answer.BronzeEmblemNum += emblem->Rarity == EmblemRarity::Bronze;
    }
    return answer;
}

/// Marks the player's emblems of that rarity as seen. Only emblems have the mark.
bool ReadItems(Call& call, const ReadItemRequest& request) {
    Require(request.ItemCategory == ItemCategory::Emblem, ResultCode::BadRequest);
    const ItemsMasterItem& rules = *call.Rules().ItemsItem;
    for (ItemDetail& item : call.Mine<Inventory>().items) {
        if (item.Category() == ItemCategory::Emblem) {
            if (const auto emblem = RowAt(rules.Emblems, item.ID()); emblem && emblem->Rarity == request.EmblemRarity) {
                item.SetRead(true);
            }
        }
    }
    return true;
}

const Routes routes = {
    Post(EndPoint::GetEquipItemSell, &SellEquipment),
    Post(EndPoint::UpdateUserName, &UpdateName),
    Post(EndPoint::UpdateUserProfile, &UpdateProfile),
    Post(EndPoint::UpdateUserItemRead, &ReadItems),
};

} // namespace
} // namespace Tamsel::Server
