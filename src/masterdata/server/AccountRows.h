#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/reflect/Record.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"
#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/enums/PossessionEnums.h"

#include <string>

namespace Tamsel {

/// Something that every new account starts with.
struct InitialItemGrantMaster {
    Tamsel::InitialCategory InitialCategory{};
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(InitialItemGrantMaster, InitialCategory, ItemCategory, ItemId, ItemNum);
};

/// The note on a gift, by the reason it was given.
struct GiftCaptionMaster {
    PossessorAddReason Reason{};
    std::string Caption;

    RECORD(GiftCaptionMaster, Reason, Caption);
};

/// What a ticket is good for.
struct ConsumptionItemMaster {
    int ConsumptionId = 0;
    ConsumptionItemType ItemType{};
    int ItemValue = 0;

    RECORD(ConsumptionItemMaster, ConsumptionId, ItemType, ItemValue);
};

/// Puts an item into a family.
struct ItemGroupMaster {
    ItemGroupCategory GroupCategoryId{};
    ItemCategory CategoryId{};
    int ItemId = 0;
    std::string OrderId;

    RECORD(ItemGroupMaster, GroupCategoryId, CategoryId, ItemId, OrderId);
};

/// How a character earns a special illustration.
struct ItemCharIllustMaster {
    int IllustId = 0;
    int CharId = 0;
    Tamsel::CharIllustCategory CharIllustCategory{};
    int Value = 0;

    RECORD(ItemCharIllustMaster, IllustId, CharId, CharIllustCategory, Value);
};

/// Traits to sort characters by.
struct PlayerCharacterTagMaster {
    int Id = 0;
    int SexNOther = 0;
    int BornIn = 0;
    int Job = 0;
    int Bodily = 0;
    int Hair = 0;
    int Personality = 0;

    RECORD(PlayerCharacterTagMaster, Id, SexNOther, BornIn, Job, Bodily, Hair, Personality);
};

/// The heading of a list of missions.
struct MissionTitleMaster {
    int MissionTitleId = 0;
    int DispGroup = 0;
    int DispOrder = 0;
    std::string MissionTitle;
    Tamsel::MissionType MissionType{};

    RECORD(MissionTitleMaster, MissionTitleId, DispGroup, DispOrder, MissionTitle, MissionType);
};

/// An advertisement on the home screen.
struct BannerMaster {
    std::string BannerId;
    BannerGroupType GroupType{};
    std::string Description;
    int Order = 0;
    BannerConditionType Condition{};
    BannerDestinationType Destination{};
    std::string Materiality;
    std::string Path;
    Engine::DateTimeOffset FromDate;
    Engine::DateTimeOffset ToDate;

    RECORD(BannerMaster, BannerId, GroupType, Description, Order, Condition, Destination, Materiality, Path, FromDate,
           ToDate);
};

/// A word that names and profiles may not contain.
struct NgWordMaster {
    std::string Word;

    RECORD(NgWordMaster, Word);
};

} // namespace Tamsel
