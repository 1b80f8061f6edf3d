/*
 * Shows one stance at a time in a detail window and forwards button presses to callbacks held by
 * the controller. Init hides the window and wires the buttons and the toggle group; a toggle
 * change stores the index and redraws through RefrectUI, which hands the current model to
 * StanceDetailUIRefrector. Setting, removing and limit breaking are left to the callbacks, so
 * after such a change RefrectUI has to run again for the window to show it. Open loads the
 * character's voices, and Close arranges their release for the end of the animation.
 */
#include "outgame/characters/detail/stance/StanceDetailUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/detail/view/DetailToggles.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/models/AbilityModel.h"
#include "userdata/models/StanceDetailModels.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail {

DESCRIBE(StanceDetailUI) {
    FIELDS(StanceInfoUI, StatusUI, AbilityName, PassiveAbilityHeader, ActiveAbilityHeader, ElementImage,
           NeedsPanelCountText, AbilityCaptionText, LimitBreakButton, SetButton, RemoveButton, CloseButton,
           SelectToggleGroup, UnlockConditionRoot, UnlockConditionText, WhiteScreenObject, BlackScreenObject, Animator);
    type.States("Animator", {"Open", "Close"});
}

namespace {

constexpr float ClickInterval = 1000;

} // namespace

void StanceDetailUIRefrector::Refrect(StanceDetailUI& ui, const IStanceDetail& model) {
    StanceInfoUIRefrector::Refrect(*ui.StanceInfoUI, model.StanceInfo());
    // StatusUIRefrector takes a pointer, so the returned status is kept in a local that lives
    // through the call.
    const StatusModel status = model.Status();
    StatusUIRefrector::Refrect(*ui.StatusUI, &status);
    // An unlocked stance shows the limit break button, enabled only when a break is possible, and
    // exactly one of the set and remove buttons. A locked stance shows none of the three and gets
    // the black screen and the unlock condition instead.
    ui.LimitBreakButton->Owner().SetActive(model.IsUnlock());
    ui.LimitBreakButton->SetInteractable(model.CanLimitBreak());
    ui.SetButton->Owner().SetActive(model.IsUnlock() && !model.IsSet());
    ui.RemoveButton->Owner().SetActive(model.IsUnlock() && model.IsSet());
    ui.WhiteScreenObject->SetActive(model.IsUnlock());
    ui.BlackScreenObject->SetActive(!model.IsUnlock());
    ui.UnlockConditionRoot->SetActive(!model.IsUnlock());
    ui.UnlockConditionText->SetText(model.UnlockConditionText());
    const auto ability = model.Ability();
    if (!ability) {
        return;
    }
    // Every kind other than Passive goes under the active header, ElementTotal included.
    const bool passive = ability->Kind() == AbbilityCondKind::Passive;
    ui.PassiveAbilityHeader->SetActive(passive);
    ui.ActiveAbilityHeader->SetActive(!passive);
    ui.AbilityName->SetText(ability->Name());
    if (ability->Kind() == AbbilityCondKind::ElementTotal) {
        ui.ElementImage->SetSprite(IconSettings().GetElementSprite(ability->Element()));
        // Widened from a byte to int because uint8_t is a character type, which a formatter may
        // print as a letter instead of a number.
        ui.NeedsPanelCountText->SetText(Format("{0}", static_cast<int>(static_cast<uint8_t>(ability->Needs()))));
    }
    ui.AbilityCaptionText->SetText(ability->Caption());
}

StanceDetailUIController::StanceDetailUIController(std::vector<std::shared_ptr<IStanceDetail>> models,
                                                   Ref<StanceDetailUI> ui)
    : _models(std::move(models)), _ui(std::move(ui)) {
    // The view serves every opening; the back key must reach this opening's controller.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] { return self && self->OnBackButton(); });
}

void StanceDetailUIController::Init() {
    _ui->Owner().SetActive(false);
    Node& window = _ui->Owner();
    // Puts the window one height down and keeps its x: a height of 600 gives y = -600. The old y
    // is not used, so running Init again gives the same place.
    window.SetAnchoredPosition(Vec2(window.AnchoredPosition().x, -window.SizeDelta().y));
    const auto click = [this](const Ref<Button>& button, Action<> action) {
        _clicks.push_back(ButtonEx::SetOnClick(button, std::move(action), ClickInterval));
    };
    click(_ui->SetButton, Bind(this, [this] {
              // The callbacks are optional. A press whose callback is unset does nothing.
              if (OnPushedSetButton) {
                  OnPushedSetButton(Current()->StanceId());
              }
          }));
    click(_ui->RemoveButton, Bind(this, [this] {
              if (OnPushedRemoveButton) {
                  OnPushedRemoveButton();
              }
          }));
    click(_ui->LimitBreakButton, Bind(this, [this] {
              if (OnPushedLimitBreakButton) {
                  OnPushedLimitBreakButton(Current());
              }
          }));
    click(_ui->CloseButton, Bind(this, [this] {
              if (OnPushedCloseButton) {
                  OnPushedCloseButton();
              }
          }));
    // The toggle group belongs to the view, which serves many openings, so listeners from an
    // earlier one are cleared first. Init(0) runs before the new listener is added, so selecting
    // the first toggle does not redraw through it; the first drawing needs its own call to
    // RefrectUI.
    _ui->SelectToggleGroup->OnValueChanged.Clear();
    _ui->SelectToggleGroup->Init(0);
    _toggleChange = _ui->SelectToggleGroup->OnValueChanged.Add(this, [this](int index) {
        currentIndex = index;
        RefrectUI();
    });
}

void StanceDetailUIController::Dispose() {
    _clicks.clear();
    for (const Ref<Button>& button : {_ui->SetButton, _ui->RemoveButton, _ui->LimitBreakButton, _ui->CloseButton}) {
        ButtonEx::RemoveAllListeners(button);
    }
    _toggleChange = {};
    OverlapWindowCtrl::SetOverlapWindow(_ui, {});
}

const std::shared_ptr<IStanceDetail>& StanceDetailUIController::Current() const {
    // Needs at least one model. The index is clamped to the list: with three models, 5 gives the
    // last and -1 the first.
    return _models.at(static_cast<size_t>(std::clamp(currentIndex, 0, static_cast<int>(_models.size()) - 1)));
}

void StanceDetailUIController::RefrectUI() {
    if (_models.empty()) {
        return;
    }
    StanceDetailUIRefrector::Refrect(*_ui, *Current());
}

int StanceDetailUIController::CharacterId() const {
    return _models.empty() ? 0 : _models.front()->CharacterId();
}

bool StanceDetailUIController::IsOpen() const {
    // Stays true while the closing animation plays, because the node is switched off only when it
    // ends.
    return _ui->Owner().ActiveSelf();
}

void StanceDetailUIController::Open() {
    _ui->Owner().SetActive(true);
    _ui->Animator->Play("Open");
    // Opening again without a Close in between does not load the voices twice.
    if (!_voicesLoaded) {
        CharacterVoiceController::Instance()->Load(CharacterId());
        _voicesLoaded = true;
    }
}

bool StanceDetailUIController::Close() {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    // The opener may let go of this controller as soon as the window closes: the end is the view's own.
    _ui->Animator->OnAnimationEnd().Add(
        [ui = _ui, characterId = CharacterId(), loaded = std::exchange(_voicesLoaded, false)] {
            if (ui) {
                ui->Owner().SetActive(false);
            }
            // Close moved the flag out of the controller with std::exchange, so one load is
            // matched by one unload and the next Open loads again. The character id is captured as
            // well, since the controller may be gone by now.
            if (loaded) {
                CharacterVoiceController::Instance()->Unload(characterId);
            }
        });
    return true;
}

// The close button calls its callback even during an animation, but the back key is refused then.
// This does not close the window itself: that is left to the callback, and the result is true even
// when none is set.
bool StanceDetailUIController::OnBackButton() {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    if (OnPushedCloseButton) {
        OnPushedCloseButton();
    }
    return true;
}

} // namespace Tamsel::CharacterDetail
