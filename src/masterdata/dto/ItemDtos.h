#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ResultCodeFwd.h"
#include "masterdata/item/ItemID.h"

#include <string>

namespace Tamsel {

/// An item that was to be granted, and what the player got in its place, if anything.
struct ItemDto {
    int ItemNum = 0;
    int ItemId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ResultItemNum = 0;
    int ResultItemId = 0;
    Tamsel::ItemCategory ResultItemCategory{};
    Tamsel::ResultCode ResultCode{};

    RECORD(ItemDto, ItemNum, ItemId, ItemCategory, ResultItemNum, ResultItemId, ResultItemCategory, ResultCode);
};

/// How many of an item the player has.
struct ItemUserDto {
    int Num = 0;
    HttpItemID ItemID;

    RECORD(ItemUserDto, Num, ItemID);
};

/// Something to put into the gift box.
struct GiftDto {
    int ItemNum = 0;
    int ItemId = 0;
    Tamsel::ItemCategory ItemCategory{};
    Engine::Nullable<std::string> word;

    RECORD(GiftDto, ItemNum, ItemId, ItemCategory, word);
};

/// A passport and the time left on it, ready to show.
struct PassportDto {
    int ItemId = 0;
    Engine::Nullable<std::string> Duration;

    RECORD(PassportDto, ItemId, Duration);
};

} // namespace Tamsel
