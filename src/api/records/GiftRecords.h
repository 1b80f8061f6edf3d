#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/PossessionEnums.h"
#include "masterdata/item/ItemID.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// The request of GetGiftList (path value).
struct GiftPageRequest {
    int Page = 0;

    RECORD(GiftPageRequest, Page);
};

/// One gift in the box.
struct GiftItemResponse {
    int64_t UniqueID = 0;
    HttpItemID ItemID;
    int Count = 0;
    Engine::Nullable<std::string> Caption;
    int Limit = 0;

    RECORD(GiftItemResponse, UniqueID, ItemID, Count, Caption, Limit);
};

/// The answer of GetGiftList; page part of the open answer.
struct GiftPageResponse {
    int Page = 0;
    int PageMax = 0;
    Engine::Nullable<std::vector<GiftItemResponse>> Gifts;

    RECORD(GiftPageResponse, Page, PageMax, Gifts);
};

/// The request of OpenGift (one gift).
struct GiftOpenRequest {
    int64_t UniqueID = 0;

    RECORD(GiftOpenRequest, UniqueID);
};

/// The request of OpenGift (every gift of a page).
struct GiftOpenBulkRequest {
    int Page = 0;

    RECORD(GiftOpenBulkRequest, Page);
};

/// The answer of both OpenGift operations.
struct GiftOpenResponse : BaseResponse {
    Engine::Nullable<std::vector<UserItemDataResponse>> OpenItems;
    Tamsel::GetItemError GetItemError{};
    std::shared_ptr<GiftPageResponse> PageInfo;
    Engine::Nullable<std::vector<UserItemDataResponse>> UpdatedItems;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCAdd;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> Equips;
    Engine::Nullable<std::vector<UserGroupMachinaResponse>> GroupMachinas;
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;

    DERIVED_RECORD(GiftOpenResponse, BaseResponse, OpenItems, GetItemError, PageInfo, UpdatedItems, PCAdd, Equips,
                   GroupMachinas, Dresses);
};

/// The request of GetGiftLogList (path value).
struct GiftLogPageRequest {
    int Page = 0;

    RECORD(GiftLogPageRequest, Page);
};

/// One received gift of the log.
struct GiftLogResponse {
    Engine::Nullable<std::string> Itemname;
    int Count = 0;
    Engine::Nullable<std::string> Caption;
    Engine::Nullable<std::string> DateOfReceipt;

    RECORD(GiftLogResponse, Itemname, Count, Caption, DateOfReceipt);
};

/// The answer of GetGiftLogList.
struct GiftLogPageResponse {
    int Page = 0;
    int PageMax = 0;
    Engine::Nullable<std::vector<GiftLogResponse>> GiftLogs;

    RECORD(GiftLogPageResponse, Page, PageMax, GiftLogs);
};

} // namespace Tamsel
