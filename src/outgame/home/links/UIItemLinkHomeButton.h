#pragma once

#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/table/Rows.h"
#include "outgame/home/links/HomeCommonLinkerBase.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
struct ItemLinkMaster;
} // namespace Tamsel

namespace Tamsel::Home {

/// A button that leads to where an item is used, found or sold. It stays locked when there is no such place.
class UIItemLinkHomeButton final : public HomeCommonLinkerBase {
    DESCRIBED(UIItemLinkHomeButton, HomeCommonLinkerBase);

public:
    void JumpItemLink();

private:
    void WhenCreated() override;
    void WhenEnabled() override { StartRoutine(UpdateThread()); }
    Routine UpdateThread();
    void UpdateLink();

    ItemCategory _itemCategory = ItemCategory::None;
    int _itemId = 0;
    ItemLinkType _linkType = ItemLinkType::Use;
    ItemID _id;
    Row<ItemLinkMaster> _link;
    Ref<Button> _btn;
};

} // namespace Tamsel::Home
