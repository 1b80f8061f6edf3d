/*
 * Fills the panels of the ability window from the character's models, and registers their fields
 * and animator states. The Refrect functions keep no state: each writes its panel from the model
 * and flags it is given, so a change in the data shows only after another call. The stance and
 * equipment panels may have no ability, so they choose between two helpers that switch the same
 * parts on or off. FitItems works from the icons already in the material list, so the list has to
 * be filled first.
 */
#include "outgame/characters/detail/ability/SkillAbilitiesUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/MainTexts.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/models/Reflectors.h"
#include "userdata/models/LevelledAbilities.h"
#include "userdata/models/SkillModel.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail::SkillAbility {

DESCRIBE(SkillInfoUI) {
    FIELDS(NameText, CaptionText);
    OPTIONAL_FIELDS(CDText, EffectIconList);
}

DESCRIBE(CharacterAbilityInfoUI) {
    FIELDS(LevelText, MaxLevelText);
    // These may be left unset: Refrect tests the first three and hands NeedsObject to
    // SetActiveSafe. The level texts above are used without a test.
    OPTIONAL_FIELDS(LevelUpButton, LockedObject, UnlockRarityImage, NeedsObject);
}

DESCRIBE(StanceAbilityInfoUI) {
    FIELDS(NotSetObject);
    OPTIONAL_FIELDS(NeedsObject);
}

DESCRIBE(EquipAbilityInfoUI) {
    FIELDS(NotEquippedObject, NotHasAbilityObject);
    OPTIONAL_FIELDS(LevelText, MaxLevelText, NeedsObject);
}

DESCRIBE(DetailsUI) {
    FIELDS(SkillInfo, CharacterAbilityInfos, StanceAbilityInfo, EquipAbilityInfo, CloseButton, Animator);
    type.States("Animator", {"Open", "Close"});
}

DESCRIBE(EnhanceConfirmUI) {
    FIELDS(AbilityInfoUI, _needItemsUI, NeedsCoinText, HasCoinText, CancelButton, EnhanceButton, Animator,
           EffectAnimator, _listSpace);
    OPTIONAL_FIELDS(_listSpaceSetting);
    type.States("Animator", {"Open", "Close"});
}

DESCRIBE(EnhanceResultUI) {}

DESCRIBE(SkillAbilitiesUI) {
    FIELDS(BackgroundAnimator, DetailsUI, EnhanceConfirmUI, EnhanceResultUI);
    type.States("BackgroundAnimator", {"FadeIn", "FadeOut"});
}

namespace {

constexpr char Nothing[] = "-";

/// Hides what only an ability has, and says there is none.
void ShowNoAbility(AbilityInfoUI& ui, const Ref<Node>& needs) {
    ComponentEx::SetActiveSafe(needs, false);
    ui.PassiveAbilityTag->SetActive(false);
    ui.ActiveAbilityTag->SetActive(false);
    ui.NeedsElementImage->Owner().SetActive(false);
    ComponentEx::SetActive(ui.NeedsPanelCountText, false);
    ComponentEx::SetActive(ui.EffectIconList, false);
    ui.NameText->SetText(Nothing);
    ui.CaptionText->SetText(Nothing);
}

// Turns on again three of the parts that ShowNoAbility hides. It leaves the tags, the texts and
// the effect icons alone, so the callers run the shared refrector right after it.
void ShowAbilityParts(AbilityInfoUI& ui, const Ref<Node>& needs) {
    ComponentEx::SetActiveSafe(needs, true);
    ui.NeedsElementImage->Owner().SetActive(true);
    ComponentEx::SetActive(ui.NeedsPanelCountText, true);
}

} // namespace

// Takes the last entry whose Border is not above the icon count. With the default steps, 4 icons
// give 195, 5 to 8 give 365, and 13 or more give 695. The loop stops at the first larger Border,
// so the entries must be in ascending order; a count below them all gets the first entry's height.
void EnhanceConfirmUI::FitItems() {
    if (_listSpaceSetting.empty()) {
        return;
    }
    const int count = _needItemsUI->Length();
    const HeightBorder* chosen = &_listSpaceSetting.front();
    for (const HeightBorder& border : _listSpaceSetting) {
        if (border.Border > count) {
            break;
        }
        chosen = &border;
    }
    _listSpace->SetSizeDelta(Vec2(_listSpace->SizeDelta().x, static_cast<float>(chosen->Height)));
}

void CharacterAbilityInfoUIRefrector::Refrect(CharacterAbilityInfoUI& ui, const CharacterAbilityModel& model) {
    AbilityInfoUIRefrector::Refrect(ui, model);
    ComponentEx::SetActiveSafe(ui.NeedsObject, model.Kind() != AbbilityCondKind::Passive);
    ui.LevelText->SetText(Format("{0}", model.Level()));
    ui.MaxLevelText->SetText(Format("{0}", model.MaxLevel()));
    if (ui.LockedObject) {
        ui.LockedObject->SetActive(model.IsLocked());
    }
    if (ui.LevelUpButton) {
        // A locked ability loses its button altogether, while an unlocked one that cannot be
        // raised now keeps it, greyed to presses.
        ui.LevelUpButton->Owner().SetActive(!model.IsLocked());
        ui.LevelUpButton->SetInteractable(model.CanLevelUp());
    }
    if (ui.UnlockRarityImage) {
        RarityUIRefrector::Refrect(*ui.UnlockRarityImage, model.UnlockConditionRarity());
    }
}

void SkillInfoUIRefrector::Refrect(SkillInfoUI& ui, const SkillModel& model) {
    ui.NameText->SetText(model.Name());
    ui.CaptionText->SetText(model.Caption());
    if (ui.CDText) {
        ui.CDText->SetText(Format(MainTexts::GetCommonTxt("SkillCDFormat"), model.CD()));
    }
}

void StanceAbilityInfoUIRefrector::Refrect(StanceAbilityInfoUI& ui, const StanceAbilityModel* model, bool isSetStance) {
    ui.NotSetObject->SetActive(!isSetStance);
    // The flag alone decides NotSetObject, but the ability needs both: a set stance with a null
    // model hides that object and still shows dashes.
    if (isSetStance && model) {
        ShowAbilityParts(ui, ui.NeedsObject);
        AbilityInfoUIRefrector::Refrect(ui, *model);
        return;
    }
    ShowNoAbility(ui, ui.NeedsObject);
}

void EquipAbilityInfoUIRefrector::Refrect(EquipAbilityInfoUI& ui, const IEquipAbility* model, bool isEquipped) {
    ui.NotEquippedObject->SetActive(!isEquipped);
    // Nothing worn shows only NotEquippedObject, worn equipment without an ability shows only this
    // one, and with an ability both are hidden.
    ui.NotHasAbilityObject->SetActive(isEquipped && !model);
    if (isEquipped && model) {
        ShowAbilityParts(ui, ui.NeedsObject);
        AbilityInfoUIRefrector::Refrect(ui, *model);
        // Comes after the shared refrector, so the effect icons end up hidden whatever that call
        // did with them.
        ComponentEx::SetActive(ui.EffectIconList, false);
        return;
    }
    ShowNoAbility(ui, ui.NeedsObject);
}

} // namespace Tamsel::CharacterDetail::SkillAbility
