#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/GachaDtos.h"
#include "masterdata/enums/PossessionEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// The request of Gacha and GachaRetryDecision.
struct GachaRequest {
    int GachaId = 0;
    int SetId = 0;
    int PatternId = 0;

    RECORD(GachaRequest, GachaId, SetId, PatternId);
};

/// The answer of Gacha and GachaRetryDecision.
struct GachaResponse : BaseResponse {
    /// One entry of the duplicates list: a character id and an item.
    struct DuplicateResponce {
        int CharaID = 0;
        std::shared_ptr<UserItemDataResponse> Item;

        RECORD(DuplicateResponce, CharaID, Item);
    };

    Engine::Nullable<std::vector<UserItemDataResponse>> Adds;
    Engine::Nullable<std::vector<UserItemDataResponse>> Bonus;
    Engine::Nullable<std::vector<DuplicateResponce>> PCDuplicates;
    Tamsel::GetItemError GetItemError{};
    bool Continuous = false;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCAdd;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> EquipAdd;
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    DERIVED_RECORD(GachaResponse, BaseResponse, Adds, Bonus, PCDuplicates, GetItemError, Continuous, PCAdd, EquipAdd,
                   Dresses, Items);
};

/// One draw set on offer.
struct GachaSetResponse {
    int GachaId = 0;
    int SetId = 0;
    int PatternId = 0;
    int Priority = 0;

    RECORD(GachaSetResponse, GachaId, SetId, PatternId, Priority);
};

/// The answer of GetGachaData.
struct GachaMasterResponse {
    Engine::Nullable<std::vector<GachaSetResponse>> GachaSets;

    RECORD(GachaMasterResponse, GachaSets);
};

/// The answer of GetGachaRate.
struct GachaRateResponse {
    Engine::Nullable<std::vector<std::string>> Captions;
    Engine::Nullable<std::vector<GachaItemTableDto>> ItemTables;
    Engine::Nullable<std::vector<GachaRarityTableDto>> RarityTables;

    RECORD(GachaRateResponse, Captions, ItemTables, RarityTables);
};

} // namespace Tamsel
