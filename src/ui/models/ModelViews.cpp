/*
 * Names the parts of each view for reflection. Those under OPTIONAL_FIELDS may be missing, so code
 * that fills a view has to allow for that.
 */
#include "ui/models/ModelViews.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel {

DESCRIBE(EffectIconListUI) {
    OPTIONAL_FIELDS(Images);
}

DESCRIBE(AbilityInfoUI) {
    FIELDS(NameText, CaptionText, PassiveAbilityTag, ActiveAbilityTag, NeedsElementImage, NeedsPanelCountText);
    OPTIONAL_FIELDS(EffectIconList);
}

DESCRIBE(StanceInfoUI) {
    // DotImages may be shorter than the number of levels, as the reflector stops at its end.
    OPTIONAL_FIELDS(SubRoleNameText, SubRoleImage, LockedObject, LimitBreakRoot, LimitBreakCountText,
                    MaxLimitBreakCountText, DotImages);
}

DESCRIBE(StatusUI) {
    FIELDS(HpValueText, AtkValueText, DefValueText, HealValueText, CriticalRatioValueText, CriticalScaleValueText);
}

} // namespace Tamsel
