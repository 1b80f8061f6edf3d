/*
 * Writes models into views, one stateless function for each pair. Sprites come from the shared
 * icon settings, and percentage texts from StringMaker. Parts that a view declares as required are
 * used directly, while optional ones are tested or go through ComponentEx.
 */
#include "ui/models/Reflectors.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/models/StanceModel.h"
#include "userdata/models/StatusModel.h"
#include "util/extensions/ComponentEx.h"
#include "util/text/NumberTexts.h"

namespace Tamsel {

void AbilityInfoUIRefrector::Refrect(AbilityInfoUI& view, const AbilityModel& ability) {
    view.NameText->SetText(ability.Name());
    view.CaptionText->SetText(ability.Caption());
    // The two tags are set independently, so an ability of some other kind shows neither.
    view.PassiveAbilityTag->SetActive(ability.Kind() == AbbilityCondKind::Passive);
    view.ActiveAbilityTag->SetActive(ability.Kind() == AbbilityCondKind::ElementTotal);
    view.NeedsElementImage->SetSprite(IconSettings().GetElementSprite(ability.Element()));
    ComponentEx::SetText(view.NeedsPanelCountText, ability.Needs());
    // Effect icons are hidden for every ability, so a view that showed them earlier does not keep
    // them.
    ComponentEx::SetActive(view.EffectIconList, false);
}

void StanceInfoUIRefrector::Refrect(StanceInfoUI& view, const StanceInfoModel& stance) {
    ComponentEx::SetText(view.SubRoleNameText, stance.SubRoleName);
    if (view.SubRoleImage) {
        view.SubRoleImage->SetSprite(IconSettings().GetRoleIcon(stance.SubRole));
    }
    ComponentEx::SetActiveSafe(view.LockedObject, stance.IsDisplayLock);
    ComponentEx::SetActiveSafe(view.LimitBreakRoot, stance.IsDisplayLimitBreak);
    ComponentEx::SetText(view.LimitBreakCountText, stance.LimitBreakCount);
    ComponentEx::SetText(view.MaxLimitBreakCountText, stance.MaxLimitBreakCount);
    if (stance.IsDisplayLimitBreak) {
        // Bounded by both the level count and the images present. With a maximum of 5, a count of
        // 2 and 4 images, dots 0 and 1 get the sprite for true, dots 2 and 3 the one for false,
        // and the fifth level has no dot.
        for (int i = 0; i < stance.MaxLimitBreakCount && i < std::ssize(view.DotImages); ++i) {
            view.DotImages[i]->SetSprite(IconSettings().GetLimitBreakSprite(i < stance.LimitBreakCount));
        }
    }
}

void StatusUIRefrector::Refrect(StatusUI& view, const StatusModel* status) {
    const auto show = [](const Ref<Text>& label, int value) {
        label->SetText(StringMaker::MakeStatusPercentValueText(value));
    };
    // A default model stands in for null, so the labels are still rewritten and keep nothing from
    // an earlier status.
    const StatusModel shown = status ? *status : StatusModel();
    show(view.HpValueText, shown.Hp);
    show(view.AtkValueText, shown.Atk);
    show(view.DefValueText, shown.Def);
    show(view.HealValueText, shown.Heal);
    show(view.CriticalRatioValueText, shown.CriticalRatio);
    show(view.CriticalScaleValueText, shown.CriticalScale);
}

void RarityUIRefrector::Refrect(Image& image, Rarity rarity) {
    image.SetSprite(IconSettings().GetRareMark(rarity));
    // Has to follow SetSprite(), because the native size is that of the sprite now in place.
    image.SetNativeSize();
}

} // namespace Tamsel
