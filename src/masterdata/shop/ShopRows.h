#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ShopEnums.h"

#include <string>

namespace Tamsel {

/// One tab of an exchange shop, with its currency.
struct ShopMaster {
    int ShopId = 0;
    uint8_t TabId = 0;
    std::string Name;
    ItemCategory PaymentItemCategory{};
    int PaymentItemId = 0;
    Engine::DateTimeOffset From;
    Engine::DateTimeOffset To;

    RECORD(ShopMaster, ShopId, TabId, Name, PaymentItemCategory, PaymentItemId, From, To);
};

/// Something for sale.
struct ShopItemMaster {
    int ShopId = 0;
    uint8_t TabId = 0;
    int16_t ProductId = 0;
    uint8_t PickUp = 0; ///< Not 0 when featured.
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;
    int Price = 0;
    ShopItemLimitType LimitType{};
    int LimitParam = 0;
    int LimitNum = 0;

    RECORD(ShopItemMaster, ShopId, TabId, ProductId, PickUp, ItemCategory, ItemId, ItemNum, Price, LimitType,
           LimitParam, LimitNum);
};

/// Someone who may stand behind the counter.
struct ShopStaffMaster {
    int ShopId = 0;
    uint8_t StaffId = 0;
    int CharaId = 0;
    uint8_t DressId = 0;
    uint8_t Ratio = 0; ///< A chance in percent; 0 is certain.

    RECORD(ShopStaffMaster, ShopId, StaffId, CharaId, DressId, Ratio);
};

/// Something that an attendant may say.
struct ShopStaffMessageMaster {
    int ShopId = 0;
    uint8_t StaffId = 0;
    uint8_t MessageId = 0;
    std::string Message;
    std::string AnimationKey;
    std::string VoiceKey;
    uint8_t Ratio = 0; ///< A chance in percent; 0 is certain.

    RECORD(ShopStaffMessageMaster, ShopId, StaffId, MessageId, Message, AnimationKey, VoiceKey, Ratio);
};

} // namespace Tamsel
