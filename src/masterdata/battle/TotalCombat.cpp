/*
 * Adds up stats and abilities, each multiplied by its rate, and turns the sum from hundredths into
 * whole points at the very end.
 */
#include "masterdata/battle/TotalCombat.h"

#include "masterdata/table/RowSearch.h"

#include <algorithm>
#include <cmath>

namespace Tamsel {

TotalCombat::TotalCombat(const Rows<HomeTotalCombatRateMaster>& rates) {
    for (const auto& rate : rates) {
        if (!_rates.emplace(Status{rate->Key}, rate->Value).second) {
            ThrowDuplicateKey(typeid(*rate), rate->Key);
        }
    }
}

int TotalCombat::CalcTotalCombat(const Stats& stats, std::span<const Ability> abilities) const {
    int hundredths = stats.Hp * Rate(Status::Hp) + stats.Atk * Rate(Status::Atk) + stats.Def * Rate(Status::Def) +
                     stats.Heal * Rate(Status::Heal) + stats.CriticalRatio * Rate(Status::CR) +
                     stats.CriticalScale * Rate(Status::CRD);
    for (const Ability& ability : abilities) {
        // The ability statuses are consecutive, so level 1 reads Ability1 and level 3 reads
        // Ability3; level 12 is held at Ability10 by the min below.
        const Status ofLevel{static_cast<int>(Status::Ability1) + ability.Level - 1};
        hundredths += ability.Worth * Rate(std::min(ofLevel, Status::AbilityMax));
    }
    // Rounds up once, on the whole sum: 101 hundredths give 2.
    return static_cast<int>(std::ceil(hundredths / 100.0));
}

int TotalCombat::Rate(Status status) const {
    const int* rate = EntryAt(_rates, status);
    return rate ? *rate : 0;
}

} // namespace Tamsel
