/*
 * Builds a shop's tabs from its products and fills the list with one tab at a time. Init gathers
 * the tabs and calls Open, which picks a tab and starts ProcSetTab; a tap on a tab button enters
 * at Open as well. While ProcSetTab runs, _lock turns away taps on tabs and products. The rows are
 * ShopItemParam objects that ask their ShopUI for the payment item, so their price icon is that of
 * the tab open at that moment.
 */
#include "outgame/gacha_shop/shop/ShopUI.h"

#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/gacha_shop/shop/ShopItemList.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/buttons/groups/UIRadioButtonObj.h"
#include "userdata/UserData.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Shop {

DESCRIBE(ShopUI) {
    FIELDS(_itemList, _radioBtn, _paymentItem, PaymentDisps, _addGemButton);
}

// ProductItem reads the member Item, because the parameter has already been moved from. Item
// therefore has to be declared before ProductItem and must not be null.
ShopItemParam::ShopItemParam(Ref<ShopUI> owner, std::shared_ptr<const ShopItemMaster> item,
                             ShopResponseProductData product)
    : Owner(std::move(owner)), Item(std::move(item)), Product(product), ProductItem(Item->ItemCategory, Item->ItemId) {}

std::string ShopItemParam::Name() const {
    return ItemIDEx::GetName(ProductItem);
}

std::string ShopItemParam::Caption() const {
    return ItemIDEx::GetCaption(ProductItem);
}

std::optional<ItemID> ShopItemParam::PriceItem() const {
    return Owner ? Owner->PaymentItem().ItemID() : std::nullopt;
}

std::shared_ptr<const Sprite> ShopItemParam::PriceImage() const {
    return Owner && Owner->PaymentItem().Picture() ? Owner->PaymentItem().Picture()->GetSprite() : nullptr;
}

void ShopUI::WhenCreated() {
    _radioBtn->OnButtonClick = Bind(this, [this](int tabId) {
        if (!_lock) {
            Open(tabId);
        }
    });
    _itemList->OnSelected = Bind(this, [this](std::shared_ptr<const IShopItemParam> param) {
        if (!_lock && OnShopItemSelected) {
            OnShopItemSelected(param);
        }
    });
    _addGem = ButtonEx::SetOnClick(_addGemButton, Bind(this, &ShopUI::OpenGemPurchaseCanvas));
}

void ShopUI::OpenGemPurchaseCanvas() {
    Home::HomeCommon::Instance()->OpenPurchaseUI();
}

void ShopUI::Clear() {
    // A stopped ProcSetTab cannot reach its own unlock, so the lock is released here; otherwise a
    // Clear during the icon wait would leave the tabs dead.
    _tabThread.Stop();
    _lock = false;
    _itemList->Clear();
    _radioBtn->Clear();
    _opendTabs.clear();
    _currentTab = -1;
    PaymentDisps.Name->SetText("");
    PaymentDisps.Havs->SetText("");
    ItemIconDistributor::Unuse(_paymentItem);
    _paymentItem.SetItemID(std::nullopt);
}

void ShopUI::Init(std::shared_ptr<const ShopResponse> shop, int tabId) {
    Clear();
    _shopParam = std::move(shop);
    const auto masters = MasterManager::Current().ShopItems;
    for (const ShopResponseProductData& product : _shopParam->Prodacts) {
        if (_opendTabs.contains(product.TabId)) {
            continue;
        }
        // A tab that the tables lack cannot be shown, and its products with it.
        if (const Row<ShopMaster> row = masters->GetShop(_shopParam->ShopId, product.TabId)) {
            _opendTabs.emplace(product.TabId, row);
        }
    }
    // The map is ordered by tab id: products of tabs 3, 1 and 3 give two buttons, 1 and then 3. A
    // tab without products gets no button.
    for (const auto& [id, row] : _opendTabs) {
        _radioBtn->Add(id)->SetText(row->Name);
    }
    Open(tabId);
}

void ShopUI::Open(int tabId) {
    if (_opendTabs.empty()) {
        return;
    }
    const auto found = _opendTabs.find(tabId);
    // An unknown id opens the lowest one, so Open(0) on tabs 1 and 3 shows tab 1.
    const std::shared_ptr<const ShopMaster> tab =
        found != _opendTabs.end() ? found->second : _opendTabs.begin()->second;
    _addGemButton->Owner().Parent()->SetActive(tab->PaymentItemCategory == ItemCategory::Gem);
    _tabThread = StartRoutine(ProcSetTab(tab));
}

void ShopUI::ShowPayment(const ItemID& item) {
    const auto user = MainServices::UserData();
    PaymentDisps.Name->SetText(ItemIDEx::GetName(item));
    // Gems show three numbers, the total, the charged and the free ones; other items show a single
    // count.
    if (ItemIDEx::IsAllGem(item)) {
        PaymentDisps.Havs->SetText(
            Format(MainTexts::GetCommonTxt("HaveGemNum"), user->Gem(), user->ChargesGem(), user->FreeGem()));
    } else {
        PaymentDisps.Havs->SetText(Format(MainTexts::GetCommonTxt("HaveItemNum"), user->GetHaveItemFacade(item)));
    }
}

Routine ShopUI::ProcSetTab(std::shared_ptr<const ShopMaster> tab) {
    _lock = true;
    _itemList->Clear();
    _currentTab = tab->TabId;
    _radioBtn->SetEnableId(tab->TabId);
    const ItemID payment(tab->PaymentItemCategory, tab->PaymentItemId);
    // The former icon is given back before _paymentItem takes the next one.
    ItemIconDistributor::Unuse(_paymentItem);
    _paymentItem.Show(payment);
    ItemIconDistributor::Apply();
    ShowPayment(payment);
    // The rows' PriceImage reads the picture of _paymentItem, so the rows are added only after
    // this wait.
    co_await ItemIconDistributor::WaitLoading(_paymentItem);

    const Rows<ShopItemMaster> rows = MasterManager::Current().ShopItems->GetShopItems(_shopParam->ShopId, tab->TabId);
    for (const ShopResponseProductData& product : _shopParam->Prodacts) {
        if (product.TabId != tab->TabId) {
            continue;
        }
        // A product that the tables lack is left out.
        if (const Row<ShopItemMaster> row = FirstRow(rows, &ShopItemMaster::ProductId, product.ProductId)) {
            _itemList->Add(std::make_shared<ShopItemParam>(Ref(this), row, product));
        }
    }
    ItemIconDistributor::Apply();
    // The listener gets the tab that was really opened, which can differ from the one asked for.
    if (OnTabChanged) {
        OnTabChanged(tab->TabId);
    }
    _lock = false;
}

} // namespace Tamsel::Shop
