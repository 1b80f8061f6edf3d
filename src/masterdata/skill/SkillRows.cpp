/*
 * Lets the SkillId column go by AbilityId or AffectId as well.
 */
#include "masterdata/skill/SkillRows.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

void RefSkillBase::Refine(Engine::Describer<RefSkillBase>& type) {
    type["SkillId"].aliases = {"AbilityId", "AffectId"};
}

} // namespace Tamsel
