#pragma once

#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/table/Rows.h"
#include "userdata/models/StatusModel.h"

#include <optional>
#include <vector>

namespace Tamsel {

struct AbilityMasterItem;
struct DefineMasterItem;
struct MasterGroup;
struct PCMasterItem;
struct StanceMaster;
struct UserCharacter;
struct UserEquipItem;

/// One character as its owner's records describe it: all that its stats and combat power are reckoned from. The game
/// fills it from the player's possessions, the development server from the records that it keeps, so that both come
/// to the same figures.
struct CharacterSheet {
    /// Which set stance counts when the records set more than one. The owner's own character goes by its stances in
    /// the tables' order, as its list of stances does; another player's lent character by the first set one of its
    /// record, as its detail shows it.
    enum class SetStance { InTablesOrder, InRecordsOrder };

    int CharacterId = 0;
    StatusModel Naked; ///< As the server reckoned it from level and growth, without equipment or stance.
    std::vector<AbilityInfoBase> Abilities; ///< Those it has unlocked, at their levels.
    std::vector<StanceData> Stances;        ///< Those it has unlocked.
    StatusModel Worn;                       ///< What its equipment adds; zero when it wears nothing.
    std::optional<AbilityInfoBase> WornAbility;
    SetStance StanceOrder = SetStance::InTablesOrder;

    /// Of the game's records: an owned or another player's character, and what it wears (none for nothing).
    static CharacterSheet Of(const UserCharacter& character, const UserEquipItem* worn,
                             SetStance order = SetStance::InTablesOrder);
};

/// The rules of a character's stats and combat power, over one set of master tables. A row that the records name
/// and the tables lack is a fault of the tables, and throws.
class CharacterCombat {
public:
    /// Needs the character and define groups, and the ability group once an ability counts; keeps them.
    explicit CharacterCombat(const MasterGroup& tables);

    /// The stance that the character has unlocked and set, the first in the sheet's order; null without one.
    Row<StanceMaster> CurrentStance(const CharacterSheet& sheet) const;

    /// The set stance's share of the naked stats at its present level; zero without one.
    StatusModel StanceStatus(const CharacterSheet& sheet) const;

    /// Naked, equipment and stance.
    StatusModel FullStatus(const CharacterSheet& sheet) const { return sheet.Naked + sheet.Worn + StanceStatus(sheet); }

    /// Without equipment: the naked stats and the stance's share, the unlocked abilities and the stance's.
    int StancedTotalStatus(const CharacterSheet& sheet) const;

    /// The full stats, the unlocked abilities, the equipment's and the stance's.
    int FullTotalStatus(const CharacterSheet& sheet) const;

    /// What a party's total HP counts of the character: its own and its equipment's, without the stance's share.
    static int PartyHp(const CharacterSheet& sheet) { return sheet.Naked.Hp + sheet.Worn.Hp; }

private:
    int Power(const StatusModel& status, const CharacterSheet& sheet, bool withEquipment) const;

    std::shared_ptr<const PCMasterItem> _characters;
    std::shared_ptr<const AbilityMasterItem> _abilities;
    std::shared_ptr<const DefineMasterItem> _defines;
};

} // namespace Tamsel
