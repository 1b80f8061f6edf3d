#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterDtos.h"
#include "masterdata/dto/ItemDtos.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// The request of ChangeEquipItem.
struct EquipChangeRequest {
    int CharacterId = 0;
    uint8_t SlotId = 0;
    int64_t EquipId = 0;

    RECORD(EquipChangeRequest, CharacterId, SlotId, EquipId);
};

/// The answer of ChangeEquipItem.
struct EquipChangeResponse : BaseResponse {
    /// A character id and the contents of its slots.
    struct PCEquipData {
        int CharaID = 0;
        std::shared_ptr<EquipSlotDatas> Equips;

        RECORD(PCEquipData, CharaID, Equips);
    };

    /// An equipment unique id and a character id.
    struct EquipItemChange {
        int64_t UniqueID = 0;
        int CharaID = 0;

        RECORD(EquipItemChange, UniqueID, CharaID);
    };

    Engine::Nullable<std::vector<PCEquipData>> PCEquips;
    Engine::Nullable<std::vector<EquipItemChange>> EquipDatas;

    DERIVED_RECORD(EquipChangeResponse, BaseResponse, PCEquips, EquipDatas);
};

/// The request of EquipLevelup.
struct EquipEnhanceRequest {
    int64_t UniqueID = 0;
    uint8_t Level = 0;

    RECORD(EquipEnhanceRequest, UniqueID, Level);
};

/// The answer of EquipLevelup.
struct EquipEnhanceResponse : BaseResponse {
    std::shared_ptr<UserEquipItemDataResponse> EquipItem;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    DERIVED_RECORD(EquipEnhanceResponse, BaseResponse, EquipItem, Items);
};

/// The request of EquipLimitBreak.
struct EquipLimitBreakRequest {
    int64_t UniqueID = 0;

    RECORD(EquipLimitBreakRequest, UniqueID);
};

/// The answer of EquipLimitBreak.
struct EquipLimitBreakResponse : BaseResponse {
    std::shared_ptr<UserEquipItemDataResponse> EquipItem;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    DERIVED_RECORD(EquipLimitBreakResponse, BaseResponse, EquipItem, Items);
};

/// The request of SellEquipItem.
struct EquipItemSellRequest {
    Engine::Nullable<std::vector<int64_t>> UniqueIDs;

    RECORD(EquipItemSellRequest, UniqueIDs);
};

/// The answer of SellEquipItem.
struct EquipItemSellResponse : BaseResponse {
    Engine::Nullable<std::vector<int64_t>> UniqueIDs;
    Engine::Nullable<std::vector<ItemGetResponse>> GotItems;
    bool GiftBoxSent = false;

    DERIVED_RECORD(EquipItemSellResponse, BaseResponse, UniqueIDs, GotItems, GiftBoxSent);
};

/// The request of EquipSaleSetting.
struct EquipSaleSettingRequest {
    int64_t UniqueId = 0;

    RECORD(EquipSaleSettingRequest, UniqueId);
};

/// The request of ItemSell.
struct ItemSellRequest {
    Engine::Nullable<std::vector<ItemUserDto>> SellItems;

    RECORD(ItemSellRequest, SellItems);
};

/// The answer of ItemSell.
struct ItemSellResponse : BaseResponse {
    Engine::Nullable<std::vector<ItemGetResponse>> GotItems;
    bool GiftBoxSent = false;

    DERIVED_RECORD(ItemSellResponse, BaseResponse, GotItems, GiftBoxSent);
};

/// The request of UpdateUserItemRead.
struct ReadItemRequest {
    Tamsel::ItemCategory ItemCategory{};
    Tamsel::EmblemRarity EmblemRarity{};

    RECORD(ReadItemRequest, ItemCategory, EmblemRarity);
};

/// The answer of GetPassportInfo.
struct PassportResponse {
    Engine::Nullable<std::vector<PassportDto>> Passport;

    RECORD(PassportResponse, Passport);
};

} // namespace Tamsel
