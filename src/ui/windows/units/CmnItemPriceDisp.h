#pragma once

#include "masterdata/item/ItemID.h"
#include "ui/windows/units/CmnItemIconsDisp.h"

#include <map>

namespace Tamsel {

/// Adds up what items sell for, and shows the coins on a line of their own above the rest.
class CmnItemPriceDisp : public CmnItemIconsDisp {
    DESCRIBED(CmnItemPriceDisp, CmnItemIconsDisp);

public:
    /// Adds the price of one of each, or with `has` of all that the player owns.
    void SetPrices(const std::vector<ItemID>& items, bool has);
    void AddPrice(const ItemID& item, int num);

    /// Shows the totals, and takes the height that they need.
    void Apply();
    void Clear() override;
    void Dispose() override;

private:
    /// By category, and the higher id first.
    struct SortRule {
        bool operator()(const ItemID& x, const ItemID& y) const {
            return x.Category() != y.Category() ? x.Category() < y.Category() : x.ID() > y.ID();
        }
    };

    Ref<UIItemIcon> _coin;
    float _heightOther = 0;
    float _heightItemList = 0;
    float _heightCoin = 0;
    std::map<ItemID, int, SortRule> _total;
};

using CmnItemPriceDispCtrl = CmnUnitCtrl<CmnItemPriceDisp>;

} // namespace Tamsel
