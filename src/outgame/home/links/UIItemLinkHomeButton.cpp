/*
 * Makes its node a button that jumps along the link of one item. The button stays off until the
 * master data is loaded; then UpdateLink looks up the link, and taps go to JumpItemLink.
 */
#include "outgame/home/links/UIItemLinkHomeButton.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/GameSceneUtil.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/item/ItemRows.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/ItemLinks.h"

namespace Tamsel::Home {

DESCRIBE(UIItemLinkHomeButton) {
    FIELDS(_itemCategory, _itemId, _linkType);
}

void UIItemLinkHomeButton::WhenCreated() {
    _btn = GetComponent<Button>();
    if (!_btn) {
        // A node without a button gets a graphic that takes raycasts, or taps would not reach the
        // new button.
        Owner().GetOrAddComponent<Image>()->SetRaycastTarget(true);
        _btn = Owner().AddComponent<Button>();
    }
    _btn->SetInteractable(false);
    _btn->OnClick.Add(this, &UIItemLinkHomeButton::JumpItemLink);
}

Routine UIItemLinkHomeButton::UpdateThread() {
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    UpdateLink();
}

void UIItemLinkHomeButton::UpdateLink() {
    _id = {_itemCategory, _itemId};
    // When no row is of this kind, _link is empty and the button stays off.
    _link = FirstRow(ItemIDEx::GetLinks(_id), &ItemLinkMaster::Kind, static_cast<uint8_t>(_linkType));
    _btn->SetInteractable(EnableLink() && _link);
}

void UIItemLinkHomeButton::JumpItemLink() {
    // Tested again at the tap, because the lock and Busy can change after UpdateLink ran.
    if (EnableLink() && _link && !GameSceneManager::Instance()->Busy()) {
        GameSceneUtil::JumpPath(_link->Path);
    }
}

} // namespace Tamsel::Home
