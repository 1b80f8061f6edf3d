#include "ui/details/UIAbilityDetail.h"

#include "battle/combat/ability/AbilityData.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/managers/MasterDataManager.h"

namespace Tamsel {

DESCRIBE(UIAbilityDetail) {
    OPTIONAL_FIELDS(_abilityName, _abilityCaption, _condition, _level);
}

void UIAbilityDetail::Set(int abilityId, uint8_t level, bool) {
    _ability = AbilityMasterDataMaster::MakeAbilityData(abilityId, level);
    if (!_ability) {
        SetName("No Data");
        SetCaption("");
        SetCondition("");
        SetLevel(0);
        return;
    }
    SetName(_ability->Name());
    SetCaption(_ability->ActCaption());
    SetCondition(_ability->CondCaption());
    SetLevel(_ability->Level);
}

} // namespace Tamsel
