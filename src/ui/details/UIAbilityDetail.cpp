/*
 * Fills the labels with what a describer returns for an ability id and a level. One pointer serves
 * all instances, so SetDescriber has to run before the first Set, which otherwise throws.
 */
#include "ui/details/UIAbilityDetail.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"

#include <stdexcept>

namespace Tamsel {
namespace {

UIAbilityDetail::Describer describer = nullptr;

} // namespace

DESCRIBE(UIAbilityDetail) {
    OPTIONAL_FIELDS(_abilityName, _abilityCaption, _condition, _level);
}

void UIAbilityDetail::SetDescriber(Describer given) {
    describer = given;
}

void UIAbilityDetail::Set(int abilityId, uint8_t level, bool) {
    if (!describer) {
        throw std::logic_error("the battle has given no describer of abilities");
    }
    const std::optional<Shown> ability = describer(abilityId, level);
    if (!ability) {
        // Overwrites each label, so nothing of an earlier ability remains; level 0 comes out
        // blank.
        SetName("No Data");
        SetCaption("");
        SetCondition("");
        SetLevel(0);
        return;
    }
    SetName(ability->Name);
    SetCaption(ability->Caption);
    SetCondition(ability->Condition);
    SetLevel(ability->Level);
}

} // namespace Tamsel
