#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/item/ItemID.h"

#include <vector>

namespace Tamsel {

/// One gained item of a sale answer.
struct ItemGetResponse {
    HttpItemID ItemID;
    int Num = 0;
    int Added = 0;

    RECORD(ItemGetResponse, ItemID, Num, Added);
};

/// An owned item with its count.
struct UserItemDataResponse {
    HttpItemID ItemID;
    int Num = 0;

    RECORD(UserItemDataResponse, ItemID, Num);
};

/// The answer of GetUserItemData and of "api/user/itemdata".
struct UserItemDataListResponse {
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    RECORD(UserItemDataListResponse, Items);
};

} // namespace Tamsel
