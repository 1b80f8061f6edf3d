#pragma once

#include "battle/puzzle/addition/PanelAdditionBase.h"

namespace Tamsel::Battle::Puzzle {

class PanelBase;

/// The kinds of cover of a panel skin, by the master row's kind number.
class PanelAdditionSetting : public Asset {
    DESCRIBED(PanelAdditionSetting, Asset);

public:
    /// Null outside the list.
    const PanelAdditionParam* operator[](int id) const;

    /// Lays the cover of that master row over the panel; an unknown id or kind lays nothing.
    void AddAddition(const Ref<PanelBase>& panel, int additionId) const;

    /// Hands a held cover back to its pool; the empty addition and null are left alone.
    static void RemoveAdition(const Ref<PanelAdditionBase>& addition);

    std::vector<PanelAdditionParam> Additions;
};

} // namespace Tamsel::Battle::Puzzle
