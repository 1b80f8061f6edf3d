/*
 * Fills the item display and the shop and mission buttons of an event entrance. The shop button
 * finds its shop by the event's id, remembers the item the shop is paid with, and shows the
 * player's count through the base display. Both buttons open their scene over the current one,
 * carrying the event id as argument.
 */
#include "outgame/events/entrance/EventItemDispCtrl.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "ui/text/UITextCtrlObj.h"
#include "userdata/UserData.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Events {

void EventItemDispCtrl::Refine(Describer<EventItemDispCtrl>& type) {
    // A layout may leave the name out, so Ready tests for it before setting the text.
    type["_itemName"].optional = true;
}

void EventItemDispCtrl::Ready(const ItemID& item, int count) {
    _itemIcon.Show(item);
    if (_itemHave) {
        _itemHave->SetText(Format("x{0}", count));
    }
    if (_itemName) {
        _itemName->SetText(ItemIDEx::GetName(item));
    }
    ItemIconDistributor::Apply();
}

void EventItemDispCtrl::SetActive(bool on) const {
    if (_itemHave) {
        _itemHave->SetActive(on);
    }
}

void EventItemDispCtrl::Dispose() {
    ItemIconDistributor::Unuse(_itemIcon);
}

void EventItemDispCtrl::ClearIcon() {
    ItemIconDistributor::Unuse(_itemIcon);
    // The id is cleared along with the picture, so that the part no longer stands for the old
    // item.
    _itemIcon.SetItemID(std::nullopt);
    _itemIcon.SetIcon(nullptr);
}

void EventShopBtnCtrl::Ready(int eventId, Function<bool()> enableJump) {
    const auto shop = FirstRow(MasterManager::Current().ShopItems->Shop, &ShopMaster::ShopId, eventId);
    _btnShop.SetActive(shop != nullptr);
    // The old payment is dropped before the early return; otherwise Refresh would go on showing
    // the item of an earlier event's shop.
    _payment.reset();
    if (!shop) {
        return;
    }
    _payment = ItemID(shop->PaymentItemCategory, shop->PaymentItemId);
    Refresh();
    _btnShop.SetListener([eventId, enableJump] {
        // An empty function sets no condition; a given one is asked at each tap, not when the
        // button is set up.
        if (!enableJump || enableJump()) {
            GameSceneManager::Instance()->MoveNextOverlapScene(
                SceneID::Shop, ParamArguments::Of({{TamselDefine::Shop, eventId}}), true, true);
        }
    });
}

void EventShopBtnCtrl::Refresh() {
    if (!_payment) {
        return;
    }
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const auto user = main ? main->UserData() : nullptr;
    // The qualified name is needed because this class's own Ready hides the base one. Without a
    // user the count is 0.
    EventItemDispCtrl::Ready(*_payment, user ? user->GetHaveItemFacade(*_payment) : 0);
}

void EventMissionBtnCtrl::Ready(int eventId, Function<bool()> enableJump) {
    _btnMission.SetListener([eventId, enableJump] {
        if (!enableJump || enableJump()) {
            GameSceneManager::Instance()->MoveNextOverlapScene(
                SceneID::Mission, ParamArguments::Of({{TamselDefine::Mission, eventId}}), true);
        }
    });
}

} // namespace Tamsel::Events
