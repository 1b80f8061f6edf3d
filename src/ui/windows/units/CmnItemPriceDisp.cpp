/*
 * Sums sale prices by what is paid out, and shows the sums when Apply is called. SetPrices and
 * AddPrice only add to _total, so a fresh sum starts with Clear and ends with Apply. Apply moves
 * one coin entry to its own line, hands the rest to the inherited icon list and sizes the owner to
 * the parts in use.
 */
#include "ui/windows/units/CmnItemPriceDisp.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/Layout.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "ui/icons/items/UIItemIcon.h"

namespace Tamsel {

DESCRIBE(CmnItemPriceDisp) {
    OPTIONAL_FIELDS(_coin);
    FIELDS(_heightOther, _heightItemList, _heightCoin);
}

void CmnItemPriceDisp::SetPrices(const std::vector<ItemID>& items, bool has) {
    if (Owner().ActiveSelf()) {
        for (const ItemID& item : items) {
            AddPrice(item, has ? OwnedCount(item) : 1);
        }
    }
}

void CmnItemPriceDisp::AddPrice(const ItemID& item, int num) {
    const auto tables = MasterManager::Current().ItemsItem;
    if (const auto* prices = tables ? EntryAt(tables->ItemPrice, ItemIDEx::GetPriceId(item)) : nullptr) {
        for (const Row<ItemPriceMaster>& price : prices->Gets()) {
            // A new key starts at 0, and items that sell for the same thing share one sum: 3
            // pieces at 20 and 2 at 50 give 60 + 100 = 160.
            _total[{price->ExchangeCategory, price->ExchangeId}] += num * price->ExchangeNum;
        }
    }
}

void CmnItemPriceDisp::Apply() {
    // The first coins have a line of their own, and leave the totals.
    const auto coin =
        std::ranges::find_if(_total, [](const auto& entry) { return entry.first.Category() == ItemCategory::Coin; });
    // Without the optional _coin, the coins stay in _total and are listed with the rest.
    const bool hasCoin = _coin && coin != _total.end();
    if (hasCoin) {
        _coin->SetItemID(coin->first);
        _coin->SetNum(coin->second);
        // Erasing makes `coin` invalid, so it comes after both reads.
        _total.erase(coin);
    }
    ComponentEx::SetActive(_coin, hasCoin);
    std::vector<ItemID> listed;
    for (const auto& [item, total] : _total) {
        listed.push_back(item);
    }
    // Every listed item is a key of _total, so at() finds its sum.
    SetItemIcons(listed, [this](const ItemID& item, const Ref<UIItemIcon>& icon) { icon->SetNum(_total.at(item)); });
    // With heights of 40, 100 for the list and 30 for the coins, both parts give 170 and coins
    // alone give 70.
    Layout::SetExtent(Owner(), AxisY,
                      _heightOther + (hasCoin ? _heightCoin : 0) + (listed.empty() ? 0 : _heightItemList));
    ItemIconDistributor::Apply();
}

void CmnItemPriceDisp::Clear() {
    // A chooser clears and adds the price of its new number each time it moves: totals kept past a clear would sum
    // every number chosen so far.
    _total.clear();
    Super::Clear();
}

void CmnItemPriceDisp::Dispose() {
    _total.clear();
    Super::Dispose();
}

} // namespace Tamsel
