#include "masterdata/battle/TotalCombat.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/models/StatusModel.h"

// The master data rates combat power; the player's models, which it rates here, are the player's data's own.

namespace Tamsel {

int TotalCombat::CalcTotalCombat(const StatusModel& status,
                                 const std::vector<std::shared_ptr<const AbilityModel>>& abilities) const {
    std::vector<Ability> rated;
    for (const auto& ability : abilities) {
        if (const auto* levelled = dynamic_cast<const HasLevelAbilityModel*>(ability.get())) {
            rated.push_back({levelled->Worth(), levelled->Level()});
        }
    }
    return CalcTotalCombat(
        Stats{status.Hp, status.Atk, status.Def, status.Heal, status.CriticalRatio, status.CriticalScale}, rated);
}

} // namespace Tamsel
