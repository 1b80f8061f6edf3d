#pragma once

#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {

class UIStatusNumberBase;

/// A party's total HP and combat power, and what a change of member would make of them.
class UIPartyTotalCombat : public Component {
    DESCRIBED(UIPartyTotalCombat, Component);

public:
    /// An empty slot is null.
    using Members = std::vector<CharacterPack>;

    /// The party stays the caller's too: SetItem changes it.
    void Init(std::shared_ptr<Members> party);
    int HP() const;
    int Combat() const;

    /// Puts a member into a slot and compares. One who has another slot already only ends the comparison.
    void SetItem(int index, const CharacterPack& value);
    void EndDiff();
    void Clear() { Party = nullptr; }

private:
    void ShowTotals(void (UIStatusNumberBase::*give)(int));

    Ref<UIStatusNumberBase> _totalHp;
    Ref<UIStatusNumberBase> _totalCombat;
    bool _own = false;
    std::shared_ptr<Members> Party;
};

} // namespace Tamsel
