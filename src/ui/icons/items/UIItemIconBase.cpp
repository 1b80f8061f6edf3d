/*
 * Decides whether an item is drawn on an emblem base, which takes both the emblem category and a
 * row in the emblem table. Item icons use the answer to drop their ordinary frame.
 */
#include "ui/icons/items/UIItemIconBase.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"

namespace Tamsel {

DESCRIBE(UIItemIconBase) {}

bool UIItemIconBase::ShowEmblemBase(const Ref<Image>& foundation, const std::optional<Tamsel::ItemID>& item) {
    const auto& items = MasterManager::Current().ItemsItem;
    const bool isEmblem = items && item && item->Category() == ItemCategory::Emblem;
    // The table is read only once isEmblem has shown that it and the item exist. An emblem without
    // a row ends up null here and is treated like an ordinary item.
    const Row<EmblemItemMaster> emblem = isEmblem ? RowAt(items->Emblems, item->ID()) : nullptr;
    ShowSprite(foundation, emblem ? IconSettings().GetEmblemIcon(emblem->Rarity, emblem->Rank) : nullptr);
    return emblem != nullptr;
}

} // namespace Tamsel
