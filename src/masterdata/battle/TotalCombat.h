#pragma once

#include "masterdata/battle/DefineRows.h"
#include "masterdata/table/Rows.h"

#include <map>
#include <optional>
#include <span>

namespace Tamsel {

class AbilityModel;
class IStatusUIParamPack;
struct StatusModel;

/// Works out combat power: one number for how strong a character or a piece of equipment is.
class TotalCombat {
public:
    NESTED_ENUM(Status, int32_t, None, Atk, Def, Heal, Hp, CR, CRD, Ability1, Ability2, Ability3, Ability4, Ability5,
                Ability6, Ability7, Ability8, Ability9, Ability10, AbilityMax = Ability10, Max);

    struct Stats {
        int Hp = 0;
        int Atk = 0;
        int Def = 0;
        int Heal = 0;
        int CriticalRatio = 0;
        int CriticalScale = 0;
    };

    struct Ability {
        int Worth = 0;
        int Level = 0;
    };

    TotalCombat() = default;

    /// Throws when a status has two rates.
    explicit TotalCombat(const Rows<HomeTotalCombatRateMaster>& rates);

    int CalcTotalCombat(const Stats& stats, std::span<const Ability> abilities = {}) const;

    /// Abilities that are null or have no level count for nothing.
    int CalcTotalCombat(const StatusModel& status,
                        const std::vector<std::shared_ptr<const AbilityModel>>& abilities) const;

    /// The player's own characters and equipment count in full. Of any other pack, and of a character or piece that
    /// the player does not own, its numbers and abilities count; `own` leaves out the abilities of equipment.
    int CalcTotalCombat(const IStatusUIParamPack& pack, bool own) const;

    /// The sum; an empty slot adds nothing.
    int CalcTotalCombat(const std::vector<std::shared_ptr<const IStatusUIParamPack>>& packs, bool own) const;

    /// The full total of a pack of a character or a piece that the player owns, or nothing for any other pack. The
    /// out-game screens, whose packs those are, give it when they load.
    using OwnedTotal = std::optional<int> (*)(const IStatusUIParamPack& pack);
    static void SetOwnedTotal(OwnedTotal total);

private:
    /// A status without a rate counts for nothing.
    int Rate(Status status) const;

    std::map<Status, int> _rates;
};

} // namespace Tamsel
