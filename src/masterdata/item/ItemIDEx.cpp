/*
 * Answers questions about an item by choosing the table that its category calls for. Characters,
 * machinas, equipment and emblems have tables of their own; the rest is read from the common item
 * table, where some limit-break items borrow another item's row. Rows are looked up anew on each
 * call, and a missing one turns into a fallback value.
 */
#include "masterdata/item/ItemIDEx.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::ItemIDEx {
namespace {

constexpr const char* NoName = "NoName";
constexpr const char* NoData = "NoData";

// Looks at the id alone, so a caller must first make sure that the category is one whose ids can
// be a character's.
Row<PlayerCharacterMaster> CharacterOf(const ItemID& item) {
    return MasterDataManager::Instance().PCMaster()[item.ID()];
}

Row<RefItemMaster> RowOf(const ItemID& item) {
    return MasterDataManager::Instance().ItemMaster()[item];
}

Row<GroupMachinaMaster> MachinaOf(const ItemID& item) {
    // The group's tables may be absent, which counts as an unknown machina.
    const auto machinas = MasterManager::Current().GroupMachinaItems;
    return machinas ? machinas->GetMachina(item.ID()) : nullptr;
}

/// A limit-break item that is named after a character has no row, and borrows the one for the character's rarity.
Row<RefItemMaster> BorrowedRowOf(const ItemID& item) {
    constexpr int IdsPerRarity = 1000;
    const auto character = item.Category() == ItemCategory::LimitBreakItem ? CharacterOf(item) : nullptr;
    if (!character) {
        return nullptr;
    }
    // The rarity's enum number picks the row: 2 gives (2 + 1) * 1000, so id 3000. The result is
    // still null if the table has no such row.
    return RowOf({ItemCategory::LimitBreakItem, (static_cast<int>(character->Rarity) + 1) * IdsPerRarity});
}

// Tries the item's own row, then the borrowed one, then the fallback. Only borrowed text is
// treated as a format.
std::string TextOf(const ItemID& item, std::string RefItemMaster::* column, const char* fallback) {
    if (const auto row = RowOf(item)) {
        return StringEx::ReplaceNewLine((*row).*column);
    }
    if (const auto borrowed = BorrowedRowOf(item)) {
        // The character is there, since a row is borrowed only after the character has been found.
        return StringEx::ReplaceNewLine(Format((*borrowed).*column, CharacterOf(item)->FullName));
    }
    return fallback;
}

// False for no item, so callers may dereference the item once this has held.
bool IsOf(const std::optional<ItemID>& item, ItemCategory category) {
    return item && item->Category() == category;
}

} // namespace

ItemCategory GetInventoryCategory(const std::optional<ItemID>& item) {
    // No item counts as None, whose category is the enum's zero.
    return IsOf(item, ItemCategory::Coin) ? ItemCategory::ConsumptionItem : item.value_or(ItemID::None).Category();
}

std::string GetName(const ItemID& item) {
    if (IsOf(item, ItemCategory::GroupMachina)) {
        const auto machina = MachinaOf(item);
        return machina ? StringEx::ReplaceNewLine(machina->Name) : NoName;
    }
    if (IsOf(item, ItemCategory::Character)) {
        const auto character = CharacterOf(item);
        return character ? StringEx::ReplaceNewLine(character->FullName) : NoName;
    }
    // An unknown limit-break item gives NoData here, unlike the other categories.
    return TextOf(item, &RefItemMaster::Name, IsOf(item, ItemCategory::LimitBreakItem) ? NoData : NoName);
}

std::string GetCaption(const ItemID& item) {
    if (IsOf(item, ItemCategory::Character)) {
        const auto character = CharacterOf(item);
        const std::string format = MainTexts::GetCommonTxt("CharacterItemCaption");
        // The caption takes the character's Name, where GetName takes the FullName.
        return character ? StringEx::ReplaceNewLine(Format(format, character->Name)) : NoData;
    }
    if (IsOf(item, ItemCategory::GroupMachina)) {
        const auto machina = MachinaOf(item);
        return machina ? StringEx::ReplaceNewLine(machina->Caption) : NoData;
    }
    const auto items = MasterManager::Current().ItemsItem;
    // An emblem without a row here falls through to the common item table.
    const auto emblem = items && IsOf(item, ItemCategory::Emblem) ? RowAt(items->Emblems, item.ID()) : nullptr;
    return emblem ? emblem->Caption : TextOf(item, &RefItemMaster::Caption, NoData);
}

Rarity GetRarity(const std::optional<ItemID>& item) {
    if (IsOf(item, ItemCategory::Equipment)) {
        const auto equipment = ItemMasterManager::GetEquipItem(item->ID());
        // N stands for a missing row, whereas None at the end means that the category has no
        // rarity.
        return equipment ? equipment->Rar : Rarity::N;
    }
    if (IsOf(item, ItemCategory::Character)) {
        const auto character = CharacterOf(*item);
        return character ? character->Rarity : Rarity::N;
    }
    return Rarity::None;
}

CharacterRole GetRole(const std::optional<ItemID>& item) {
    if (IsOf(item, ItemCategory::Equipment)) {
        const auto equipment = ItemMasterManager::GetEquipItem(item->ID());
        // None also covers a missing row, so a caller cannot tell that from a category without
        // roles.
        return equipment ? equipment->Role : CharacterRole::None;
    }
    const auto character = IsOf(item, ItemCategory::Character) ? CharacterOf(*item) : nullptr;
    return character ? character->MainRole : CharacterRole::None;
}

Element GetElement(const std::optional<ItemID>& item) {
    const auto character = IsOf(item, ItemCategory::Character) ? CharacterOf(*item) : nullptr;
    return character ? character->Element : Element::None;
}

int16_t GetPriceId(const ItemID& item) {
    const auto own = RowOf(item);
    // An own row wins even if its PriceId is 0; the borrowed one counts only when there is no own
    // row.
    const auto row = own ? own : BorrowedRowOf(item);
    return row ? row->PriceId : 0;
}

bool IsSellable(const ItemID& item) {
    return GetPriceId(item) > 0;
}

bool IsStackable(const std::optional<ItemID>& item) {
    return item.has_value();
}

bool IsAllGem(const ItemID& item) {
    return item == ItemID::Gem(GemCategory::Free);
}

} // namespace Tamsel::ItemIDEx
