/*
 * Holds the shared parts of the status displays: a panel that writes a pack's values, a window
 * that slides that panel in and out, and a list of a character's skill and abilities. The window's
 * Open fills the panel first and then plays it in, while its button toggles it afterwards. Whether
 * the window counts as shown is kept in _displayed, which changes when an animation starts, not
 * when it ends. The ability list reports clicks by row index and leaves the level-up to whoever
 * set the callback.
 */
#include "outgame/characters/status/window/StatusWindowParts.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/status/UIBaseStatus.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/status/UIStatusNumber.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Status {

DESCRIBE(StatusUI) {
    FIELDS(_status, _levelFormat);
    // Panels may lack these parts, so _tap and _level are checked before each use.
    OPTIONAL_FIELDS(_rare, _tap, _level);
}

DESCRIBE(StatusUIWindow) {
    FIELDS(_btnCtrl, _equipIcon);
    OPTIONAL_FIELDS(_animaCtrl, _detailArrow);
}

DESCRIBE(StatusUIAbilitys) {
    FIELDS(_abilitys, _equipAbility);
    OPTIONAL_FIELDS(_skill);
}

namespace {

constexpr char ShownArrow[] = "▲";
constexpr char HiddenArrow[] = "▼";
/// An ability at this level can be raised no further.
constexpr int TopAbilityLevel = 10;

Ref<UIButtonObj> ButtonOf(const Ref<UIAbilityDetail>& display) {
    // Inactive buttons are included because SetCharacter switches some off; otherwise it could not
    // find them again to switch them back on.
    return display ? display->Owner().GetComponentInChildren<UIButtonObj>(Inactive::Include) : nullptr;
}

} // namespace

// The panel

void StatusUI::Apply(const IStatusUIParamPack& param) {
    _status->Apply(&param);
    if (_level) {
        _level->SetText(Format(_levelFormat, param.Level(), param.LimitLevel()));
    }
    _rare.SetRarity(param.Rar());
    if (_tap) {
        _tap->Init(param.Tap());
    }
}

// Starts a comparison against another pack in both the status values and the tap part; EndDiff
// ends it in the same two places.
void StatusUI::BeginDiff(const IStatusUIParamPack& param) {
    Log::Debug("the status panel compares with {}", param.Name());
    _status->BeginDiff(param);
    if (_tap) {
        _tap->StartComparison(param.Tap());
    }
}

void StatusUI::EndDiff() {
    Log::Debug("the status panel ends its comparison");
    _status->EndDiff();
    if (_tap) {
        _tap->EndDiff();
    }
}

// The window

void StatusUIWindow::WhenCreated() {
    _btnCtrl.SetListener(Bind(this, &StatusUIWindow::OnSwitchButton));
}

bool StatusUIWindow::IsPlaying() const {
    return _animaCtrl && _animaCtrl->IsPlaying();
}

void StatusUIWindow::SetDisplayed(bool displayed) {
    _displayed = displayed;
    if (_detailArrow) {
        _detailArrow->SetText(displayed ? ShownArrow : HiddenArrow);
    }
}

// Does nothing when already shown unless force is set, which replays the animation. Without an
// animator the window is never marked as shown.
void StatusUIWindow::PlayIn(bool force) {
    if (!_animaCtrl || (!force && _displayed)) {
        return;
    }
    _animaCtrl->Owner().SetActive(true);
    _animaCtrl->Play("In");
    // Drops the handler an interrupted PlayOut may have left, which would otherwise deactivate the
    // window once In has finished.
    _animaCtrl->OnAnimationEnd().Clear();
    SetDisplayed(true);
}

// With closeOnly the node stays active after Out has played; without it the node is deactivated at
// the end.
void StatusUIWindow::PlayOut(bool closeOnly) {
    if (!_animaCtrl) {
        return;
    }
    // Already slid away, for instance by the button with closeOnly, so there is nothing to animate
    // and the node is deactivated at once.
    if (!_displayed) {
        _animaCtrl->Owner().SetActive(false);
        return;
    }
    _animaCtrl->Play("Out");
    if (!closeOnly) {
        _animaCtrl->OnAnimationEnd().Add(this, [this] { _animaCtrl->Owner().SetActive(false); });
    }
    SetDisplayed(false);
}

void StatusUIWindow::Open(const std::shared_ptr<StatusUICharaParamPack>& pack) {
    if (pack) {
        Apply(*pack);
        PlayIn(false);
    }
}

void StatusUIWindow::Open(const std::shared_ptr<StatusUIEquipParamPack>& pack) {
    if (!pack) {
        return;
    }
    Apply(*pack);
    PlayIn(false);
    // The old icon is released before the new id overwrites it, since ReleaseIcon needs the old id
    // to know there is something to give back.
    ReleaseIcon();
    _equipIcon.Show(pack->ItemID());
    ItemIconDistributor::Apply();
}

void StatusUIWindow::ReleaseIcon() {
    if (_equipIcon.ItemID()) {
        ItemIconDistributor::Unuse(_equipIcon);
        _equipIcon.SetItemID(std::nullopt);
        ItemIconDistributor::Apply();
    }
}

void StatusUIWindow::SetValue(const std::string& paramName, int value) {
    if (_animaCtrl) {
        _animaCtrl->SetValue(paramName, value);
    }
}

void StatusUIWindow::OnSwitchButton() {
    // Presses during an animation are ignored, so the toggle cannot cut one short.
    if (IsPlaying()) {
        return;
    }
    if (_displayed) {
        PlayOut(/*closeOnly=*/true);
    } else {
        PlayIn(/*force=*/false);
    }
}

// Skill and abilities

void StatusUIAbilitys::WhenCreated() {
    for (size_t index = 0; index < _abilitys.size(); ++index) {
        if (const Ref<UIButtonObj> button = ButtonOf(_abilitys[index])) {
            // The index is captured by value, as the loop variable is gone by the time of a click.
            button->SetListener(Bind(this, [this, index] { OnAbilityClick(static_cast<int>(index)); }));
        }
    }
}

void StatusUIAbilitys::OnAbilityClick(int index) {
    if (OnAbilityLevelUpClick) {
        OnAbilityLevelUpClick(index);
    }
}

// Fills the rows from the pack's abilities in order, hides the rows left over, and shows the
// equipment ability separately if there is one.
void StatusUIAbilitys::SetCharacter(const IStatusUICharacterParamPack& pack) {
    if (_skill) {
        _skill->Set(pack.SkillId());
    }
    _equipAbility->Owner().SetActive(false);
    const bool own = pack.HaveID() > 0;
    bool hasEquipAbility = false;
    size_t used = 0;
    pack.DoAbilityID([&](int abilityId, uint8_t level, bool isCharacterAbility) {
        // Empty slots take up no row. With three rows and ids 101, 0 and 205, rows 0 and 1 are
        // filled and row 2 is hidden, so a clicked index is a row number, not a slot in the pack.
        if (abilityId <= 0) {
            return;
        }
        if (!isCharacterAbility) {
            _equipAbility->Set(abilityId, level, false);
            hasEquipAbility = true;
            return;
        }
        // Character abilities beyond the available rows are left out.
        if (used >= _abilitys.size()) {
            return;
        }
        const Ref<UIAbilityDetail>& display = _abilitys[used++];
        display->Set(abilityId, level, true);
        if (const Ref<UIButtonObj> button = ButtonOf(display)) {
            // Only an owned character can raise an ability, and only below the top level: level 9
            // shows the button, level 10 hides it.
            button->SetActive(own && level < TopAbilityLevel);
        }
    });
    for (size_t index = 0; index < _abilitys.size(); ++index) {
        _abilitys[index]->Owner().SetActive(index < used);
    }
    _equipAbility->Owner().SetActive(hasEquipAbility);
}

} // namespace Tamsel::Status
