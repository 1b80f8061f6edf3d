#include "ui/details/UIAbilityDetail.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"
#include "userdata/models/AbilityModel.h"

namespace Tamsel {

DESCRIBE(UIAbilityDetail) {
    OPTIONAL_FIELDS(_abilityName, _abilityCaption, _condition, _level);
}

void UIAbilityDetail::Set(int abilityId, uint8_t level, bool) {
    SetCondition("");
    if (!AbilityMasterDataMaster::GetMaster(abilityId)) {
        SetName("No Data");
        SetCaption("");
        SetLevel(0);
        return;
    }
    // TODO(battle/combat): keep MakeAbilityData in _ability, and show its ActCaption and CondCaption.
    const AbilityModel ability(abilityId);
    SetName(ability.Name());
    SetCaption(ability.Caption());
    SetLevel(level);
}

} // namespace Tamsel
