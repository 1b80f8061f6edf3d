/*
 * Reckons a character's stats and combat power from a sheet of its records and the master tables,
 * without reading any global state. A sheet is filled first, from game records or by hand; the
 * calculator then picks the stance that counts, turns its percentages into a share of the naked
 * stats, and passes the summed stats and the list of counting abilities to the define tables'
 * formula. The stance is looked up anew for the stats and for the abilities, and both agree
 * because they read the same sheet.
 */
#include "userdata/models/CharacterCombat.h"

#include "masterdata/MasterGroup.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/RequiredRow.h"
#include "userdata/records/OwnedRecords.h"

#include <algorithm>
#include <stdexcept>

namespace Tamsel {

namespace {

// Turns an absent table group into an error that names it, instead of a null dereference further
// on.
template <class Group> std::shared_ptr<const Group> Required(std::shared_ptr<const Group> group, const char* name) {
    if (!group) {
        throw std::logic_error(std::string("combat power needs the ") + name + " tables");
    }
    return group;
}

// The result points into the sheet's own vector, so it holds only while the sheet lives and its
// stances are unchanged.
const StanceData* HeldStance(const CharacterSheet& sheet, int stanceId) {
    const auto found = std::ranges::find(sheet.Stances, stanceId, &StanceData::StanceId);
    return found == sheet.Stances.end() ? nullptr : &*found;
}

} // namespace

// Null entries in the record's lists are dropped here, so the rest of the calculation can read the
// sheet's entries without null tests.
CharacterSheet CharacterSheet::Of(const UserCharacter& character, const UserEquipItem* worn, SetStance order) {
    CharacterSheet sheet{.CharacterId = character.CharaID, .Naked = StatusModel(character), .StanceOrder = order};
    for (const auto& ability : character.HasAbilitys) {
        if (ability) {
            sheet.Abilities.push_back({ability->AbilityId, ability->Level});
        }
    }
    for (const auto& stance : character.Stances) {
        if (stance) {
            sheet.Stances.push_back(*stance);
        }
    }
    // With nothing worn, `Worn` keeps its default and `WornAbility` stays empty, which `Power`
    // takes as no ability.
    if (worn) {
        sheet.Worn = StatusModel(*worn);
        if (worn->HasAbility()) {
            sheet.WornAbility = AbilityInfoBase{worn->Ability->AbilityId, worn->Ability->Level};
        }
    }
    return sheet;
}

// The ability group is stored unchecked, as a character without abilities can be reckoned without
// it; `Power` checks it at the first ability that it weighs.
CharacterCombat::CharacterCombat(const MasterGroup& tables)
    : _characters(Required(tables.PCItem, "character")), _abilities(tables.AbilityItem),
      _defines(Required(tables.DefineMasterItems, "define")) {}

// The two orders differ only when several stances are set. If the records list 7 before 3, the
// tables list 3 before 7 and both are set, records' order gives 7 and tables' order gives 3.
Row<StanceMaster> CharacterCombat::CurrentStance(const CharacterSheet& sheet) const {
    if (sheet.StanceOrder == CharacterSheet::SetStance::InRecordsOrder) {
        const auto set = std::ranges::find(sheet.Stances, true, &StanceData::IsSet);
        if (set == sheet.Stances.end()) {
            return nullptr;
        }
        const auto isIt = [&](const StanceMaster& row) {
            return row.Id == sheet.CharacterId && row.StanceId == set->StanceId;
        };
        // A set stance without a row for this character is an error here, whereas the tables'
        // order below starts from the rows and passes over such a stance.
        return RequiredRow(FirstRow(_characters->StanceMaster, isIt), set->StanceId);
    }
    for (const Row<StanceMaster>& row : RowsWhere(_characters->StanceMaster, &StanceMaster::Id, sheet.CharacterId)) {
        const StanceData* held = HeldStance(sheet, row->StanceId);
        if (held && held->IsSet) {
            return row;
        }
    }
    return nullptr;
}

StatusModel CharacterCombat::StanceStatus(const CharacterSheet& sheet) const {
    const Row<StanceMaster> stance = CurrentStance(sheet);
    if (!stance) {
        return StatusModel::zero;
    }
    // The pointer cannot be null: `CurrentStance` returns only stances that the sheet holds.
    const int level = HeldStance(sheet, stance->StanceId)->CurrentLevel;
    const auto percentages =
        RequiredRow(FirstRow(_characters->StanceStatusMaster,
                             [&](const StanceStatusMaster& row) {
                                 return row.StanceId == stance->StanceId && row.StanceLevel == level;
                             }),
                    stance->StanceId);
    // The row holds percentages, and they are taken of the naked stats alone, so equipment does
    // not enlarge the stance's share.
    return StatusModel(*percentages, sheet.Naked);
}

int CharacterCombat::StancedTotalStatus(const CharacterSheet& sheet) const {
    return Power(sheet.Naked + StanceStatus(sheet), sheet, /*withEquipment=*/false);
}

int CharacterCombat::FullTotalStatus(const CharacterSheet& sheet) const {
    return Power(FullStatus(sheet), sheet, /*withEquipment=*/true);
}

// `withEquipment` governs only the worn ability; the caller must have put the equipment's stats
// into `status` already, or left them out.
int CharacterCombat::Power(const StatusModel& status, const CharacterSheet& sheet, bool withEquipment) const {
    const auto worth = [&](int abilityId) {
        return RequiredRow(Required(_abilities, "ability")->Ability[abilityId], abilityId)->Worth;
    };
    std::vector<TotalCombat::Ability> abilities;
    // The abilities that the character's rarities bring, in the tables' order, as far as it has unlocked them.
    for (const auto& reach : _characters->PCReachRarityMaster) {
        // A row with ability 0 brings none. With rows for 11, 0 and 12 and a sheet that holds only
        // 11 at level 3, the one entry added is the worth of 11 at level 3.
        if (reach->Id != sheet.CharacterId || reach->AbilityId == 0) {
            continue;
        }
        const auto held = std::ranges::find(sheet.Abilities, reach->AbilityId, &AbilityInfoBase::AbilityId);
        if (held != sheet.Abilities.end()) {
            abilities.push_back({worth(held->AbilityId), held->Level});
        }
    }
    if (withEquipment && sheet.WornAbility && sheet.WornAbility->AbilityId > 0) {
        abilities.push_back({worth(sheet.WornAbility->AbilityId), sheet.WornAbility->Level});
    }
    // A stance's ability never rises.
    if (const Row<StanceMaster> stance = CurrentStance(sheet)) {
        abilities.push_back({worth(stance->AbilityId), 1});
    }
    return _defines->TotalCombatCalculator.CalcTotalCombat(
        TotalCombat::Stats{status.Hp, status.Atk, status.Def, status.Heal, status.CriticalRatio, status.CriticalScale},
        abilities);
}

} // namespace Tamsel
