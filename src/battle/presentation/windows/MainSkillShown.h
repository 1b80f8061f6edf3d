#pragma once

#include "Prelude.h"

namespace Tamsel {
class UIMainSkillDetail;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle {

/// Shows a member's main skill on the interface's skill detail, with the turns that are left; "No Data" for none.
void ShowMainSkill(UIMainSkillDetail& detail, const std::shared_ptr<const Combat::PCMainSkillData>& skill,
                   int remainCD);

} // namespace Tamsel::Battle
