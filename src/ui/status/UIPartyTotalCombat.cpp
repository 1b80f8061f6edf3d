/*
 * Sums HP and combat over a shared party and gives the totals to two optional number displays,
 * either as starting values or as a comparison after a member is swapped.
 */
#include "ui/status/UIPartyTotalCombat.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/battle/IStatusPackage.h"
#include "ui/status/UIStatusNumber.h"

namespace Tamsel {

DESCRIBE(UIPartyTotalCombat) {
    FIELDS(_own);
    OPTIONAL_FIELDS(_totalHp, _totalCombat);
}

void UIPartyTotalCombat::Init(std::shared_ptr<Members> party) {
    // The pointer is shared, so a later SetItem changes the caller's party too.
    Party = std::move(party);
    ShowTotals(&UIStatusNumberBase::Init);
}

int UIPartyTotalCombat::HP() const {
    int total = 0;
    for (const CharacterPack& member : Party ? *Party : Members()) {
        total += member ? member->Hp() : 0;
    }
    return total;
}

int UIPartyTotalCombat::Combat() const {
    const auto& defines = MasterManager::Current().DefineMasterItems;
    int total = 0;
    // Without a party or the define masters the loop runs over an empty list and the total is 0;
    // empty slots add 0 as well.
    for (const CharacterPack& member : Party&& defines ? *Party : Members()) {
        total += member ? defines->TotalCombatCalculator.CalcTotalCombat(*member, _own) : 0;
    }
    return total;
}

void UIPartyTotalCombat::SetItem(int index, const CharacterPack& value) {
    if (!Party || index < 0 || index >= std::ssize(*Party)) {
        return;
    }
    // A member already in another slot is refused: the comparison ends and the party stays as it
    // is. A null value skips this check and empties the slot.
    for (int slot = 0; value && slot < std::ssize(*Party); ++slot) {
        const CharacterPack& other = (*Party)[slot];
        if (slot != index && other && other->CharacterId() == value->CharacterId() &&
            other->HaveID() == value->HaveID()) {
            EndDiff();
            return;
        }
    }
    (*Party)[index] = value;
    ShowTotals(&UIStatusNumberBase::StartComparison);
}

void UIPartyTotalCombat::EndDiff() {
    for (const Ref<UIStatusNumberBase>& number : {_totalHp, _totalCombat}) {
        if (number) {
            number->EndDiff();
        }
    }
}

void UIPartyTotalCombat::ShowTotals(void (UIStatusNumberBase::*give)(int)) {
    if (_totalHp) {
        ((*_totalHp).*give)(HP());
    }
    if (_totalCombat) {
        ((*_totalCombat).*give)(Combat());
    }
}

} // namespace Tamsel
