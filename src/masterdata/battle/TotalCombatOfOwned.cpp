#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/characters/status/StatusUICharaParamPack.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"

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

int TotalCombat::CalcTotalCombat(const IStatusUIParamPack& pack, bool own) const {
    // A character or a piece that the player does not own, such as another player's, is worked out from what its
    // pack shows, as any other pack is.
    if (dynamic_cast<const StatusUICharaParamPack*>(&pack)) {
        if (const auto character = PossessorCharacter::Instance().Find(pack.ID())) {
            return character->FullTotalStatus();
        }
    } else if (dynamic_cast<const StatusUIEquipParamPack*>(&pack)) {
        if (const auto equipment = PossessorEquipment::Instance().Find(pack.HaveID())) {
            return equipment->TotalStatus();
        }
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
