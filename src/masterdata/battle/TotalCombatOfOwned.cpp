#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

TotalCombat::OwnedTotal ownedTotal = nullptr;

} // namespace

void TotalCombat::SetOwnedTotal(OwnedTotal total) {
    ownedTotal = total;
}

int TotalCombat::CalcTotalCombat(const IStatusUIParamPack& pack, bool own) const {
    // A character or a piece that the player does not own, such as another player's, is worked out from what its
    // pack shows, as any other pack is.
    if (const std::optional<int> owned = ownedTotal ? ownedTotal(pack) : std::nullopt) {
        return *owned;
    }
    std::vector<Ability> rated;
    // Without its group, as while the introduction's small set is in use, no ability is known.
    const auto abilities = MasterManager::Current().AbilityItem;
    pack.DoAbilityID([&](int abilityId, uint8_t level, bool isCharacterAbility) {
        const auto row =
            abilities ? FirstRow(abilities->AbilityMaster, &RefAbilityMaster::AbilityId, abilityId) : nullptr;
        Log::Debug("DoAbilityID:{}, {}, {}, {}, {}", pack.Name(), own, isCharacterAbility, !row, abilityId);
        if (row && (isCharacterAbility || !own)) {
            rated.push_back({row->Worth, level});
        }
    });
    return CalcTotalCombat(Stats{pack.Hp(), pack.Atk(), pack.Def(), pack.Heal(), pack.CR(), pack.CRD()}, rated);
}

int TotalCombat::CalcTotalCombat(const std::vector<std::shared_ptr<const IStatusUIParamPack>>& packs, bool own) const {
    int total = 0;
    for (const auto& pack : packs) {
        total += pack ? CalcTotalCombat(*pack, own) : 0;
    }
    return total;
}

} // namespace Tamsel
