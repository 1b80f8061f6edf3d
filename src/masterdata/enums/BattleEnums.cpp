/*
 * Annotates the machina bonuses; the argument has no name because its type alone picks the
 * overload.
 */
#include "masterdata/enums/BattleOutcomeEnums.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(GroupMachinaBonusType) {
    using enum GroupMachinaBonusType;
    // AllStatus is false because it raises more than one stat. The table is static, so it outlives
    // the call.
    static constexpr EnumValueAttribute table[] = {
        {AllStatus, "Status", false},    {Atk, "Status", true},        {Def, "Status", true},
        {Heal, "Status", true},          {Hp, "Status", true},         {CriticalRatio, "Status", true},
        {CriticalScale, "Status", true}, {ExpBoost, "Status", false},  {ProficiencyBoost, "Status", false},
        {CoineBoost, "Status", false},   {SoulBoost, "Status", false}, {Skill, "Status", false},
        {SkillBoost, "Status", false},
    };
    return table;
}

} // namespace Tamsel
