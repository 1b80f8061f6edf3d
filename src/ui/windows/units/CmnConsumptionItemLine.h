#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// An item's icon, with how many are to be used and how many the player has.
class CmnConsumptionItemLine : public CmnUIUnit {
    DESCRIBED(CmnConsumptionItemLine, CmnUIUnit);

public:
    /// Does nothing without a player.
    void Set(const ItemID& item, int use);
    void Dispose() override;

private:
    ItemIconCtrl _icon;
    Ref<Text> _num;
    std::string _format = "{0}/{1}";
};

using CmnConsumptionItemLineCtrl = CmnUnitCtrl<CmnConsumptionItemLine>;

} // namespace Tamsel
