#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class IIconRequestBase;

/// How much of a currency the player has, and how much will be left.
class CmnUseCoineDisp : public CmnUIUnit {
    DESCRIBED(CmnUseCoineDisp, CmnUIUnit);

public:
    void Set(const ItemID& item, int use);
    void Dispose() override;

private:
    ItemIconCtrl _icon;
    Ref<Text> _have;
    Ref<Text> _after;
    std::string _textFormat = "{0:#,0}";

    /// Its own, since the battle has no distributor.
    std::shared_ptr<IIconRequestBase> _iconLoader;
};

using CmnUseCoineDispCtrl = CmnUnitCtrl<CmnUseCoineDisp>;

} // namespace Tamsel
