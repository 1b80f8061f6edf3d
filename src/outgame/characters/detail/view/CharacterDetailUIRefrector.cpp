/*
 * Copies a character model into the widgets of the detail view, one way and without keeping state.
 * Refrect is the entry point: it sets the heading, then the status numbers, proficiency,
 * equipment, stance, profile and dress icons, handing the compound parts to their own refrectors.
 * It can be run again at any time to redraw, but the dress icons must already have been created,
 * as it fills existing ones only.
 */
#include "outgame/characters/detail/view/CharacterDetailUIController.h"

#include "engine/format/Format.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "outgame/characters/detail/parts/Tags.h"
#include "outgame/characters/detail/proficiency/ProficiencyDetailUI.h"
#include "outgame/characters/detail/view/CharacterDetailUI.h"
#include "outgame/equipment/EquipIcon.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "userdata/models/CharacterDetailModels.h"
#include "util/extensions/EnumEx.h"
#include "util/text/NumberTexts.h"

namespace Tamsel::CharacterDetail {
namespace {

void SetNumber(Text& text, int value) {
    text.SetText(Format("{0}", value));
}

// Base values and additions go to separate texts and are not summed here: with a naked Hp of 1000
// and an addition of 150, one text shows 1000 and the other is made from 150. The total comes
// ready from the model.
void RefrectStatus(CharacterDetailUI& view, const ICharacterDetail& model) {
    SetNumber(*view.LevelValueText, model.Level());
    SetNumber(*view.TotalStatusValueText, model.FullTotalStatus());
    const StatusModel naked = model.NakedStatus();
    SetNumber(*view.HpValueText, naked.Hp);
    SetNumber(*view.AtkValueText, naked.Atk);
    SetNumber(*view.DefValueText, naked.Def);
    SetNumber(*view.HealValueText, naked.Heal);
    SetNumber(*view.CriticalRatioValueText, naked.CriticalRatio);
    SetNumber(*view.CriticalScaleValueText, naked.CriticalScale);
    const StatusModel added = model.AdditionStatus();
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.HpAdditionValueText, added.Hp);
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.AtkAdditionValueText, added.Atk);
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.DefAdditionValueText, added.Def);
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.HealAdditionValueText, added.Heal);
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.CriticalRatioAdditionValueText, added.CriticalRatio);
    CharacterDetailUIRefrector::RefrectAddtionValueText(*view.CriticalScaleAdditionValueText, added.CriticalScale);
}

void RefrectProfile(CharacterDetailUI& view, const ProfileModel& profile) {
    view.CaptionText->SetText(profile.Caption());
    view.ProfileVoiceActorNameText->SetText(profile.VoiceActorName());
    view.SexTag->TagText->SetText(EnumEx::GetValue<std::string>(profile.Sex(), "Name"));
    view.GraduateTag->TagText->SetText(profile.Graduate);
    view.JobTag->TagText->SetText(profile.Job);
    view.HairstyleTag->TagText->SetText(profile.Hairstyle);
    TagContainerUIRefrector::Refrect(*view.FeatureTagContainer, &profile.FeatureNames);
    TagContainerUIRefrector::Refrect(*view.PersonalitiesTagContainer, &profile.PersonalityNames);
    TagContainerUIRefrector::Refrect(*view.OptionTagContainer, &profile.OptionNames);
}

} // namespace

void CharacterDetailUIRefrector::Refrect(CharacterDetailUI& view, const ICharacterDetail& model) {
    view.NameText->SetText(model.FullName());
    view.VoiceActorNameText->SetText(model.Profile().VoiceActorName());
    RarityUIRefrector::Refrect(*view.RarityImage, model.Rarity());
    const UIUtilIconSetting& icons = IconSettings();
    view.ElementImage->SetSprite(icons.GetElementSprite(model.Element()));
    view.RoleIconImage->SetSprite(icons.GetRoleIcon(model.MainRole()));
    view.RoleNameText->SetText(icons.GetRoleText(model.MainRole()));
    RefrectStatus(view, model);
    // The raw pointer is borrowed from a temporary that lives until the end of this statement, so
    // it is good for the call itself and no longer.
    ProficiencySimpleUIRefrector::Refrect(*view.ProficiencyUI, model.Proficiency().get());
    EquipIconRefrector::Refrect(model.Equipment().get(), *view.EquipIcon);
    const auto stance = model.CurrentStance();
    // Exactly one of the two stance objects is active, and the details are filled in just when
    // there is a stance to read.
    view.StanceNoDataObject->SetActive(!stance);
    view.StanceInfoUI->Owner().SetActive(stance != nullptr);
    if (stance) {
        StanceInfoUIRefrector::Refrect(*view.StanceInfoUI, StanceInfoModel(*stance));
    }
    RefrectProfile(view, model.Profile());
    const auto dresses = model.HasDresses();
    view.DressContents->SetActive(dresses && !dresses->empty());
    // Stops at the shorter of the two lists: three icons and five dresses fill three. A null list
    // skips the loop, and its container was hidden above.
    for (size_t index = 0; dresses && index < view.DressIcons.size() && index < dresses->size(); ++index) {
        const auto& dress = (*dresses)[index];
        RefrectDressIcon(*view.DressIcons[index], *dress, dress->DressId == model.DressId());
    }
}

void CharacterDetailUIRefrector::RefrectDressIcon(DressIcon& icon, const UserDress& dress, bool isSelected) {
    icon.Owner().SetActive(true);
    icon.CharaIcon->Load(dress.CharacterId, dress.DressId);
    icon.Selected->SetActive(isSelected);
}

void CharacterDetailUIRefrector::RefrectAddtionValueText(Text& text, int value) {
    // For 0 the text is hidden and its old content left in place, which is harmless because any
    // other value rewrites it. A value of -5 is shown, since the test is for nonzero and not for
    // positive.
    text.Owner().SetActive(value != 0);
    if (value != 0) {
        text.SetText(StringMaker::MakeStatusAdditionValueText(value));
    }
}

} // namespace Tamsel::CharacterDetail
