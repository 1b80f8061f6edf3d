#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class StatusUIEquipParamPack;
class UIBaseStatus;
class UIDisplaySwitchSimple;
class UIItemIcon;
class UIStatusLimitBreak;
} // namespace Tamsel

namespace Tamsel::Equip {

/// A compact plate of a piece's icon, level, limit break and numbers, which can also show what another would change.
class EquipDetailPlate : public Component {
    DESCRIBED(EquipDetailPlate, Component);

public:
    virtual void Apply(const StatusUIEquipParamPack& pack);
    /// The numbers stay as they are and show what `pack` would make of them.
    virtual void BeginDiff(const StatusUIEquipParamPack& pack);
    void SetValid(bool valid);

protected:
    void WhenDisabled() override;

private:
    void ShowPiece(const StatusUIEquipParamPack& pack);

    Ref<UIItemIcon> _icon;
    Ref<Text> _level;
    Ref<UIBaseStatus> _status;
    Ref<UIDisplaySwitchSimple> _switch;
    Ref<UIStatusLimitBreak> _limit;
};

} // namespace Tamsel::Equip
