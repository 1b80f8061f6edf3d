/*
 * Turns the loaded lists of rows into indexes and answers lookups from them. OnLoaded has to run
 * before the item and level lookups, which read what it fills. Load is separate: it reads one list
 * from a text resource.
 */
#include "masterdata/item/ItemsMasterItem.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/codec/Json.h"
#include "engine/reflect/Describe.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

void ItemsMasterItem::OnLoaded() {
    // Each category's index made as large as it will be, so that it is not rehashed as it fills.
    std::map<ItemCategory, size_t> counts;
    for (const auto& item : ItemMaster) {
        ++counts[item->CategoryId];
    }
    for (const auto& [category, count] : counts) {
        Items[category].Items.reserve(count);
    }
    for (const auto& item : ItemMaster) {
        // If a category has two rows with the same id, the later one stays.
        Items[item->CategoryId].Items[item->ItemId] = item;
    }
    // The first name is the member list; before the :: it is the row type, as lookup there skips
    // non-types.
    Equips = IndexRows<int>(EquipItemMaster, &EquipItemMaster::EquipItemId);
    EquipLimitLevels = IndexRows<int>(EquipItemLimitLevelMaster, &EquipItemLimitLevelMaster::LimitBreak);
    for (const auto& cost : EquipItemEnhanceMaster) {
        // Rows that share an id are gathered, not replaced, as each holds one cost.
        EquipEnhance[cost->EnhanceId].Add(cost);
    }
    for (const auto& cost : EquipItemLimitBreakMaster) {
        EquipLimitBreak[cost->LimitBreakId].Add(cost);
    }
    for (const auto& price : ItemPriceMaster) {
        ItemPrice[price->PriceId].Add(price);
    }
    Emblems = IndexRows<int>(EmblemItemMaster, &EmblemItemMaster::EmblemId);
}

Row<RefItemMaster> ItemsMasterItem::operator[](const ItemID& item) const {
    // A category without rows gives null.
    const CaregoryItemPack* pack = EntryAt(Items, item.Category());
    return pack ? (*pack)[item.ID()] : nullptr;
}

int ItemsMasterItem::GetLimitLevel(int limitBreak) const {
    if (const auto row = RowAt(EquipLimitLevels, limitBreak)) {
        return row->LimitLevel;
    }
    // A count without a row takes the last row's cap: if that is 60, an unlisted count of 9 gives
    // 60. This relies on the highest cap being last.
    return EquipItemLimitLevelMaster.empty() ? 0 : EquipItemLimitLevelMaster.back()->LimitLevel;
}

template <class T> std::optional<Rows<T>> ItemsMasterItem::Load() {
    const auto text = Engine::Resources::Load<Engine::TextAsset>("TmpMasters/" + RowTypeName(typeid(T)));
    return text ? Engine::Json::Read<std::optional<Rows<T>>>(text->Text()) : std::nullopt;
}

template std::optional<Rows<RefItemMaster>> ItemsMasterItem::Load<RefItemMaster>();
// Qualified, as the class has a member of the same name.
template std::optional<Rows<EquipItemMaster>> ItemsMasterItem::Load<Tamsel::EquipItemMaster>();

DESCRIBE_RECORD(ItemsMasterItem);

} // namespace Tamsel
