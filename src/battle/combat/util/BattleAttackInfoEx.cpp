/*
 * Turns the attack rows of abilities and skill shots into new attack records. Both makers start
 * from the red default, copy over what the row decides, and leave Owner null and Damage 0 for
 * whoever applies the attack.
 */
#include "battle/combat/util/BattleAttackInfoEx.h"

#include "battle/combat/util/BattleAttackInfo.h"
#include "masterdata/ability/AbilityRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/skill/SkillRows.h"

namespace Tamsel::Battle::Combat {

std::shared_ptr<BattleAttackInfo> BattleAttackInfoEx::MakeAtkInfo(const RefAbilityActAttackMaster& atk,
                                                                  Tamsel::Element overrideElement) {
    auto info = std::make_shared<BattleAttackInfo>();
    // When the row and the override both say None, the record stays None rather than falling back
    // to red.
    info->Element = atk.Element == Tamsel::Element::None ? overrideElement : atk.Element;
    info->CREnable = false;
    info->SetTrueDamage(atk.TrueDamage);
    info->Damage = 0;
    return info;
}

std::shared_ptr<BattleAttackInfo> BattleAttackInfoEx::MakeAtkInfo(const RefSkillShotAttackMaster& atk) {
    auto info = std::make_shared<BattleAttackInfo>();
    info->Element = atk.Element;
    info->CREnable = atk.Critical != 0;
    info->CRRatio = atk.CriticalRatio;
    info->CRScale = atk.CriticalScale;
    info->SetTrueDamage(atk.TrueDamage);
    info->Damage = 0;
    return info;
}

} // namespace Tamsel::Battle::Combat
