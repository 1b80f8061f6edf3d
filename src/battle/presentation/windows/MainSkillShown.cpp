/*
 * Passes a skill's name, caption and remaining turns to the detail view, or switches the view to
 * its no-data look when the skill is null.
 */
#include "battle/presentation/windows/MainSkillShown.h"

#include "battle/combat/skill/SkillCtrl.h"
#include "ui/details/UIMainSkillDetail.h"

namespace Tamsel::Battle {

void ShowMainSkill(UIMainSkillDetail& detail, const std::shared_ptr<const Combat::PCMainSkillData>& skill,
                   int remainCD) {
    if (skill) {
        detail.Set(skill->Name(), skill->Caption(), remainCD);
    } else {
        detail.SetNoData();
    }
}

} // namespace Tamsel::Battle
