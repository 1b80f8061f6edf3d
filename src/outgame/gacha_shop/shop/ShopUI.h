#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "outgame/gacha_shop/shop/ShopItemParam.h"

#include <map>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class UIRadioButtonObj;
} // namespace Tamsel

namespace Tamsel::Shop {

class ShopItemList;

/// The name of the tab's payment item and how many the player has.
struct PaymentItemDisplayCtrl {
    Ref<Text> Name;
    Ref<Text> Havs;
    RECORD(PaymentItemDisplayCtrl, Name, Havs);
};

/// A shop's tabs, the products of the open tab and the item that pays for them.
class ShopUI : public Component {
    DESCRIBED(ShopUI, Component);

public:
    void Init(std::shared_ptr<const ShopResponse> shop, int tabId);
    void Open(int tabId);
    void Clear();
    void OpenGemPurchaseCanvas();

    bool Lock() const { return _lock; }
    const std::shared_ptr<const ShopResponse>& ShopParam() const { return _shopParam; }
    const ItemIconCtrl& PaymentItem() const { return _paymentItem; }
    const Ref<ShopItemList>& ItemList() const { return _itemList; }
    /// The tab shown, or -1 before one is.
    int CurrentTab() const { return _currentTab; }

    Action<std::shared_ptr<const IShopItemParam>> OnShopItemSelected;
    Action<int> OnTabChanged;

private:
    void WhenCreated() override;
    Routine ProcSetTab(std::shared_ptr<const ShopMaster> tab);
    void ShowPayment(const ItemID& item);

    Ref<ShopItemList> _itemList;
    Ref<UIRadioButtonObj> _radioBtn;
    ItemIconCtrl _paymentItem;
    PaymentItemDisplayCtrl PaymentDisps;
    Ref<Button> _addGemButton;
    std::map<int, std::shared_ptr<const ShopMaster>> _opendTabs;
    std::shared_ptr<const ShopResponse> _shopParam;
    RoutineHandle _tabThread;
    Subscription _addGem;
    int _currentTab = -1;
    bool _lock = false;
};

} // namespace Tamsel::Shop
