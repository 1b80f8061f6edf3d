/*
 * Lets the player compare the piece a character wears with a picked one and swap them. The model
 * holds one detail model for each panel and builds a new one whenever the pick or the player's
 * data changes; the refrector copies such a model into a panel. The controller joins the two:
 * clicks go to the model, the panels are redrawn from it, and OnUpdate then tells the outside that
 * worn equipment may have changed. The player's data has the last word on what is worn, so the
 * model reads it again after each request.
 */
#include "outgame/equipment/change/EquipmentChange.h"

#include "app/main/GameMainManager.h"
#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/equipment/change/EquipmentDetailModels.h"
#include "outgame/equipment/change/EquipmentList.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Equip {

DESCRIBE(EquipmentDetailUI) {
    FIELDS(SetRoot, UnsetRoot, NameText, Icon, LimitBreakIcon, LimitBreakCount, MaxLimitBreakCount, DetailButton,
           HpValueText, AtkValueText, DefValueText, HealValueText, CriticalRatioValueText, CriticalScaleValueText,
           CombatPowerValueText, _noAbility, _tagAbility);
}

DESCRIBE(EquipmentChangeUI) {
    FIELDS(CurrentEquipment, SelectedEquipment, DecideButton);
}

namespace {

/// The slot that this screen reads and writes.
constexpr uint8_t FirstSlot = 0;

// Ids of zero and below stand for no piece and are not looked up.
std::shared_ptr<PossessionEquipment> OwnedEquipment(int64_t uniqueId) {
    return uniqueId > 0 ? PossessorEquipment::Instance().Find(uniqueId) : nullptr;
}

} // namespace

// The model

EquipmentChangeModel::EquipmentChangeModel(std::shared_ptr<UserCharacter> character)
    : _character(std::move(character)), _selectedEquipment(std::make_shared<UnequipmentDetailModel>()) {
    ReadCurrentEquipment();
}

// Only the id is handed on, so the detail model does not share the object passed in.
std::shared_ptr<IEquipmentDetailModel>
EquipmentChangeModel::CreateDetailModel(const std::shared_ptr<PossessionEquipment>& item) {
    if (!item) {
        return std::make_shared<UnequipmentDetailModel>();
    }
    return std::make_shared<EquipmentDetailModel>(item->UniqueId());
}

void EquipmentChangeModel::ReadCurrentEquipment() {
    // The record that the player's data keeps current: the one handed in may be a copy.
    if (const auto possession = PossessorCharacter::Instance().Find(_character->CharaID)) {
        if (auto entity = possession->Entity()) {
            _character = std::move(entity);
        }
    }
    // A record without slot data reads as an empty slot.
    const int64_t worn = _character->EquipSlot ? (*_character->EquipSlot)[FirstSlot] : EquipSlot::Empty;
    _currentEquipment = CreateDetailModel(OwnedEquipment(worn));
}

void EquipmentChangeModel::SetSelectedEquipment(const std::shared_ptr<PossessionEquipment>& item) {
    _selectedEquipment = CreateDetailModel(item);
}

// The pick is looked up again by its id, so the new model reflects changes such as a level gained
// in the detail window. If the lookup finds nothing, the pick becomes the empty panel.
void EquipmentChangeModel::RefreshData() {
    ReadCurrentEquipment();
    _selectedEquipment = CreateDetailModel(OwnedEquipment(_selectedEquipment->UniqueId()));
}

Routine EquipmentChangeModel::ChangeEquipment() {
    // Held locally because the routine suspends below, and SetSelectedEquipment may replace the
    // member in the meantime. The piece that was confirmed is then the piece that is sent.
    const std::shared_ptr<IEquipmentDetailModel> selected = _selectedEquipment;
    if (selected->IsSet()) {
        const auto picked = OwnedEquipment(selected->UniqueId());
        const auto wearer = picked && picked->IsEquipped() ? picked->Owner() : nullptr;
        // Only a piece worn by somebody else needs a confirmation. If character 7 is being
        // dressed, a piece worn by 7 or by nobody goes straight to the request, while one worn by
        // 9 asks first, naming 9's character.
        if (wearer && wearer->CharacterId() != _character->CharaID) {
            // The callback's copy shares its value with this one, which is how the answer reaches
            // the routine after the dialog.
            const Cell<bool> yes;
            co_await GameMainManager::Instance()->ShowDialogYN(ConfirmDialogTitle,
                                                               Format(ConfirmDialogMessage, wearer->Name()),
                                                               [yes](bool answer) { yes.Set(answer); });
            if (!*yes) {
                // A refusal leaves before the request, so neither panel's model has changed.
                co_return;
            }
        }
    }
    // With nothing picked, the id sent is the empty model's own; the same call covers that case.
    co_await UserData::Current()->ChangeEquip(_character->CharaID, FirstSlot, selected->UniqueId());
    // What is worn now is read back from the player's data rather than taken from the pick: after a change that the
    // server made the two agree, and after one that failed the panel goes on showing what is really worn.
    ReadCurrentEquipment();
}

// The views

void EquipmentDetailUI::Dispose() {
    if (Icon) {
        Icon->Dispose();
    }
    ButtonEx::RemoveAllListeners(DetailButton);
}

void EquipmentChangeUI::Dispose() {
    CurrentEquipment->Dispose();
    SelectedEquipment->Dispose();
    ButtonEx::RemoveAllListeners(DecideButton);
}

void EquipmentDetailUIREfrector::Refrect(EquipmentDetailUI& ui, const IEquipmentDetailModel& model) {
    const bool set = model.IsSet();
    ComponentEx::SetActiveSafe(ui.SetRoot, set);
    ComponentEx::SetActiveSafe(ui.UnsetRoot, !set);
    // Without a piece there are no details to open, so the button is off for an empty panel.
    ui.DetailButton->SetEnabled(set);
    if (!set) {
        return;
    }
    ui.Icon->SetItemID(model.ItemID());
    ItemIconDistributor::Apply();
    ui.Icon->SetLevel(model.Level());
    ComponentEx::SetText(ui.NameText, model.Name());

    ComponentEx::SetText(ui.HpValueText, model.Hp());
    ComponentEx::SetText(ui.AtkValueText, model.Atk());
    ComponentEx::SetText(ui.DefValueText, model.Def());
    ComponentEx::SetText(ui.HealValueText, model.Heal());
    ComponentEx::SetText(ui.CriticalRatioValueText, model.CriticalRatio());
    ComponentEx::SetText(ui.CriticalScaleValueText, model.CriticalScale());
    ComponentEx::SetText(ui.CombatPowerValueText, model.CombatPower());

    ui.LimitBreakIcon->SetLimitBreak(model.LimitBreak());
    // The text shows one less than the value given to the icon: a limit break of 4 puts 4 in the
    // icon and 3 in the text.
    ComponentEx::SetText(ui.LimitBreakCount, model.LimitBreak() - 1);
    ComponentEx::SetText(ui.MaxLimitBreakCount, model.MaxLimitBreak());

    const std::shared_ptr<Battle::Combat::AbilityData> ability = model.Ability();
    ComponentEx::SetActiveSafe(ui._noAbility, ability == nullptr);
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    // Without the common layer or its tag settings, the tags are left as they were; everything
    // else on the panel is already filled in by now.
    if (!common || !common->EfficacyTagSetting()) {
        return;
    }
    // Cleared even when the piece has no ability, or the tags of the piece shown before would stay
    // on the panel.
    common->EfficacyTagSetting()->Clear(ui._tagAbility);
    if (ability) {
        common->EfficacyTagSetting()->MakeUITags(ability->Tag(), ui._tagAbility);
    }
}

// The controller

EquipmentChangeUIController::EquipmentChangeUIController(std::shared_ptr<EquipmentChangeModel> model,
                                                         Ref<EquipmentChangeUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)) {}

// The handlers ask the model for its piece at the time of the tap, so they need no rewiring when
// RefreshData or a new pick replaces a detail model. The subscriptions are kept in _clicks until
// Dispose.
void EquipmentChangeUIController::Init() {
    _clicks.push_back(ButtonEx::SetOnClick(_ui->CurrentEquipment->DetailButton, Bind(this, [this] {
                                               OpenEquipmentDetailWindow(_model->CurrentEquipment());
                                           })));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->SelectedEquipment->DetailButton, Bind(this, [this] {
                                               OpenEquipmentDetailWindow(_model->SelectedEquipment());
                                           })));
    _clicks.push_back(
        ButtonEx::SetOnClick(_ui->DecideButton, Bind(this, &EquipmentChangeUIController::ChangeEquipment)));
}

void EquipmentChangeUIController::RefrectUI() {
    EquipmentDetailUIREfrector::Refrect(*_ui->CurrentEquipment, *_model->CurrentEquipment());
    EquipmentDetailUIREfrector::Refrect(*_ui->SelectedEquipment, *_model->SelectedEquipment());
}

// Only the picked panel is redrawn, and OnUpdate is not raised, because a pick alone does not
// alter what is worn.
void EquipmentChangeUIController::SetSelectedEquipment(const std::shared_ptr<EquipmentItem>& item) {
    _model->SetSelectedEquipment(item ? item->Possession() : nullptr);
    EquipmentDetailUIREfrector::Refrect(*_ui->SelectedEquipment, *_model->SelectedEquipment());
}

void EquipmentChangeUIController::OpenEquipmentDetailWindow(const std::shared_ptr<IEquipmentDetailModel>& model) {
    // The cast also filters out the empty panel's model, which has no pack for the window to show.
    const auto equipment = std::dynamic_pointer_cast<EquipmentDetailModel>(model);
    if (!equipment) {
        return;
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (!common || !common->EquipWindow()) {
        return;
    }
    const Ref<EquipDetailWindow> window = common->EquipWindow();
    window->PlayIn(equipment->StatusParamPack(), EquipDetailWindow::Enhace);
    // An update from the window runs in a fixed order: the model reads the player's data again,
    // both panels are redrawn from it, and only then does OnUpdate let the listener redraw, in
    // this screen the list's cells.
    window->OnUpdate.Set(Bind(this, [this] {
        _model->RefreshData();
        RefrectUI();
        OnUpdate();
    }));
}

void EquipmentChangeUIController::ChangeEquipment() {
    // A click handler cannot wait, so the work runs as a routine started on the view.
    _ui->StartRoutine(ChangeEquipmentRoutine());
}

// A refused confirmation comes back through the same path as a finished change: the panels are
// redrawn, the loading state is lifted and OnUpdate is raised. Listeners must therefore not take
// OnUpdate as proof that something changed. The redraw comes before the loading state ends, so the
// panels are current when the screen is given back.
Routine EquipmentChangeUIController::ChangeEquipmentRoutine() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    co_await _model->ChangeEquipment();
    RefrectUI();
    main->SetNowLoading(false);
    OnUpdate();
}

// Drops the click subscriptions first, then lets the view dispose of its icons and clear its
// buttons.
void EquipmentChangeUIController::Dispose() {
    _clicks.clear();
    _ui->Dispose();
}

} // namespace Tamsel::Equip
