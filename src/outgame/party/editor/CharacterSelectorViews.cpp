/*
 * Fills the character selector's views: the scrolling cells, the detail panel and the screen that
 * joins them. A possessed character comes in and becomes an icon in a cell, or texts and sprites
 * in the panel, which has its own appearance for a null character. The screen passes its adapter
 * and an entry animation to the selector, which supplies the cells. A cell rests in Default and
 * leaves it for In or InLoop, so after its cells are reset the screen either plays the entry or
 * shows the displayed cells at once.
 */
#include "outgame/party/editor/CharacterSelector.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/carousel/ItemSelector.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/toggles/BoolToggles.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

DESCRIBE(CharacterIconCell) {
    // The icon may be left unassigned: WhenCreated then builds one, and later uses still test for
    // null because building can fail.
    OPTIONAL_FIELDS(_icon);
    FIELDS(_animator);
    type.States("_animator", {"Default", "InLoop", "In"});
}

DESCRIBE(CharacterDetail) {
    FIELDS(CharacterNameText, ElementImage, RoleImage, RoleName, RarityImage, StanceInfoUI, CurrentLevelText,
           MaxLevelText, CombatPowerText, HpValueText, AtkValueText, DefValueText, HealValueText,
           CriticalRatioValueText, CriticalScaleValueText, EquipIcon);
}

DESCRIBE(CharacterSelectorUI) {
    FIELDS(Selector, ChangeMemberButton, CancelChangeMemberButton, HasCountText, OrderAscendingSwitch, SortButton,
           CharacterDetail, FadeScreen, OpenCharacterDetailButton, OpenStanceDetailButton, OpenSkillAbilitiesButton,
           OpenResonaceBoardButton, EquipmentButton, Animator);
    OPTIONAL_FIELDS(_frameInAnimationCellDelay);
    type.States("Animator", {"Default", "Up", "Down"});
}

namespace {

void SetNumber(const Ref<Text>& text, int64_t value) {
    text->SetText(Format("{0}", value));
}

} // namespace

// Cells

void CharacterIconCell::WhenCreated() {
    if (!_icon) {
        CreateIcon();
    }
}

void CharacterIconCell::Init(const CharacterPtr&) {
    Owner().SetSiblingIndex(0);
    Hide();
}

void CharacterIconCell::Show() {
    _animator->Play("InLoop");
}

void CharacterIconCell::Hide() {
    _animator->Play("Default");
}

void CharacterIconCell::PlayFrameIn() {
    _animator->Play("In");
}

// An enabled cell goes straight to its looping state; the entry animation is started by
// PlayFrameIn alone.
void CharacterIconCell::Enable() {
    Show();
    SelectableCell::Enable();
}

void CharacterIconCell::Disable() {
    Hide();
    SelectableCell::Disable();
}

void CharacterIconCell::UpdateCell() {
    if (!_item) {
        return;
    }
    Owner().SetName(Format("{0}", _item->CharacterId()));
    if (_icon) {
        _icon->SetCharacter(_item->StatusParamPack());
    }
}

void CharacterIconCell::Dispose() {
    if (_icon) {
        _icon->Dispose();
    }
}

void CharacterIconCell::CreateIcon() {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (!common) {
        return;
    }
    _icon = common->MakeCommonUICharaIcon(Owner());
    if (!_icon) {
        return;
    }
    Node& icon = _icon->Owner();
    icon.SetName("Icon");
    icon.SetSiblingIndex(0);
    // Anchors at opposite corners with zero position and size delta stretch the icon over the
    // whole cell.
    icon.SetAnchors({0, 0}, {1, 1});
    icon.SetAnchoredPosition({0, 0});
    icon.SetSizeDelta({0, 0});
}

// The detail panel

void CharacterDetailUIRefrector::Refrect(CharacterDetail& view, const CharacterPtr& character) {
    const bool shown = character != nullptr;
    // The marks are switched in both cases, so a later character brings back what an empty
    // selection hid.
    view.ElementImage->Owner().SetActive(shown);
    view.RoleImage->Owner().SetActive(shown);
    view.RoleName->Owner().SetActive(shown);
    if (shown) {
        const UIUtilIconSetting& icons = IconSettings();
        view.CharacterNameText->SetText(character->Name());
        view.ElementImage->SetSprite(icons.GetElementSprite(character->Element()));
        view.RoleImage->SetSprite(icons.GetRoleIcon(character->MainRole()));
        view.RoleName->SetText(icons.GetRoleText(character->MainRole()));
        SetNumber(view.CurrentLevelText, character->Level());
        SetNumber(view.CombatPowerText, character->FullTotalStatus());
        const StatusModel status = character->FullStatus();
        SetNumber(view.HpValueText, status.Hp);
        SetNumber(view.AtkValueText, status.Atk);
        SetNumber(view.DefValueText, status.Def);
        SetNumber(view.HealValueText, status.Heal);
        SetNumber(view.CriticalRatioValueText, status.CriticalRatio);
        SetNumber(view.CriticalScaleValueText, status.CriticalScale);
        const auto stance = character->CurrentStance();
        // A character can have no stance; the block is then hidden and no model is built, since
        // that would dereference null.
        view.StanceInfoUI->Owner().SetActive(stance != nullptr);
        if (stance) {
            StanceInfoUIRefrector::Refrect(*view.StanceInfoUI, StanceInfoModel(*stance));
        }
        EquipIconRefrector::Refrect(character->Equipment().get(), *view.EquipIcon);
    } else {
        view.CharacterNameText->SetText("未選択");
        // Dashes replace the numbers so that those of the character shown before do not linger.
        for (const Ref<Text>& text :
             {view.CurrentLevelText, view.CombatPowerText, view.HpValueText, view.AtkValueText, view.DefValueText,
              view.HealValueText, view.CriticalRatioValueText, view.CriticalScaleValueText}) {
            text->SetText("-");
        }
        view.StanceInfoUI->Owner().SetActive(false);
        EquipIconRefrector::Refrect(nullptr, *view.EquipIcon);
    }
    ItemIconDistributor::Apply();
}

// The view

void CharacterSelectorUI::Init(std::shared_ptr<CharacterSelectorAdapter> adapter) {
    Selector->Init(std::move(adapter));
    Selector->FrameInAnimation = [self = Ref(this)] { return self->FrameInAnimation(); };
}

Routine CharacterSelectorUI::FrameInAnimation() {
    // The list is copied because the routine suspends inside the loop, and the selector may change
    // its own list meanwhile.
    const std::vector<Ref<SelectableCellBase>> cells = Selector->Cells();
    for (const Ref<SelectableCellBase>& cell : cells) {
        if (cell && cell->Owner().ActiveInHierarchy()) {
            if (const auto icon = cell->GetComponent<CharacterIconCell>()) {
                icon->PlayFrameIn();
            }
        }
        // The wait also follows a cell that was skipped, so the rhythm depends on position alone:
        // with a delay of 0.05, the third cell starts about 0.1 seconds in, even if the second is
        // inactive.
        co_await Seconds(_frameInAnimationCellDelay);
    }
}

void CharacterSelectorUI::RefreshAndFrameIn() {
    Selector->ResetCells(true);
    Selector->FrameIn();
}

// Redraws without the entry animation, so the displayed cells are put into their looping state by
// hand. A negative index leaves the scroll position to the selector, while 0 is a real position.
void CharacterSelectorUI::Refresh(int index) {
    Selector->ResetCells(false);
    for (const Ref<SelectableCellBase>& cell : Selector->DisplayCells()) {
        if (const auto icon = cell->GetComponent<CharacterIconCell>()) {
            icon->Show();
        }
    }
    if (index >= 0) {
        Selector->SetPositionFromIndex(index);
    }
}

} // namespace Tamsel::Party
