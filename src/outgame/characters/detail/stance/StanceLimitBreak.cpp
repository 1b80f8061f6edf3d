/*
 * Takes a stance through its limit-break steps: ConfirmModel works out the next step's cost and
 * bonuses, ConfirmUIController shows them, and LimitBreakController ties the buttons and the back
 * key to closing or executing. A press on the execute button runs through Execute and
 * ExecuteCoroutine to LimitBreakModel, which asks UserData for the level, refreshes the shared
 * ConfirmModel and tells the listener. The window then redraws from that same model, or closes
 * when no step is left. Init must come before Open, since it hides the windows and wires the
 * buttons, and the `_executing` flag keeps a step from overlapping another or a close.
 */
#include "outgame/characters/detail/stance/StanceLimitBreak.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/table/RowSearch.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/models/ModelViews.h"
#include "ui/models/Reflectors.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessionCharacter.h"
#include "userdata/models/StanceDetailModels.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail::StanceLimitBreak {

DESCRIBE(ConfirmUI) {
    FIELDS(CurrentStanceInfo, NextStanceInfo, CurrentStatus, NextStatus, DedicatedItemIcon, GenericItemIcon,
           CancelButton, ExcuteButton, Animator, EffectAnimator);
    // These are the state names that Open and Close of ConfirmUIController pass to Play, so a
    // rename has to be made in both places.
    type.States("Animator", {"Open", "Close"});
}

DESCRIBE(ResultUI) {
    FIELDS(StanceInfoUI, BeforeStatusUI, AfterStatusUI, ScreenButton, HpRoot, AtkRoot, DefRoot, HealRoot,
           CriticalRatioRoot, CriticalScaleRoot);
}

DESCRIBE(LimitBreakUI) {
    FIELDS(BackgroundAnimator, ConfirmUI, ResultUI);
    type.States("BackgroundAnimator", {"FadeIn", "FadeOut"});
}

namespace {

constexpr char ConfirmTitle[] = "確認";
constexpr char NoFurtherStep[] = "これ以上限界突破できません";
// The item whose owned count is held against a step's SoulCost.
constexpr ItemID Coins = {ItemCategory::Coin, 2002};
const Color Cyan{0, 1, 1, 1};

int Owned(const ItemID& item) {
    return UserData::Current()->HasItems()[item];
}

} // namespace

// What a step costs

ConfirmModel::ConfirmModel(std::shared_ptr<UnlockedStanceDetailModel> stance) : _stance(std::move(stance)) {
    // Fills the cost fields at once, so a new model can be shown without a call to Refresh. The
    // stance must not be null, as the check reads it.
    CheckCanLimitBreak();
}

int ConfirmModel::CharacterId() const {
    return _stance->CharacterId();
}

int ConfirmModel::StanceId() const {
    return _stance->StanceId();
}

StatusModel ConfirmModel::StatusAt(int level) const {
    const auto& statuses = _stance->Statuses();
    // Looks for the row whose LimitBreak equals the level exactly, so the order of the rows does
    // not matter. A level without a row counts as no bonus: at count 0, BeforStatus asks for level
    // -1 and gets zero unless such a row exists.
    const auto found = std::ranges::find(statuses, level, &StanceStatusModel::LimitBreak);
    return found == statuses.end() ? StatusModel::zero : found->Status;
}

StatusModel ConfirmModel::Status() const {
    return StatusAt(_stance->LimitBreakCount());
}

StatusModel ConfirmModel::NextStatus() const {
    // Kept after the first lookup, and dropped by Refresh because it belongs to the old count.
    // With count 3 it holds the row of level 4; after a step to 4 it has to be looked up again for
    // level 5.
    if (!_nextStatus) {
        _nextStatus = StatusAt(_stance->LimitBreakCount() + 1);
    }
    return *_nextStatus;
}

StatusModel ConfirmModel::BeforStatus() const {
    return StatusAt(_stance->LimitBreakCount() - 1);
}

const StanceInfoModel& ConfirmModel::GetCurrentStanceInfo() const {
    return _stance->StanceInfo();
}

// Describes the stance as it would look one step on, built by hand because the stance itself only
// knows its present state. ExecuteLimitBreak also takes the level it requests from this
// LimitBreakCount, so a change here changes what is asked for, not just what is drawn.
StanceInfoModel ConfirmModel::GetNextStanceInfo() const {
    StanceInfoModel next;
    next.SubRole = _stance->SubRole();
    next.SubRoleName = IconSettings().GetRoleText(next.SubRole);
    next.IsDisplayLock = false;
    next.IsDisplayLimitBreak = true;
    next.LimitBreakCount = _stance->LimitBreakCount() + 1;
    next.MaxLimitBreakCount = _stance->MaxLimitBreakCount();
    return next;
}

// The order matters: the stance must have its new count before the check looks for the row that
// follows it.
void ConfirmModel::Refresh() {
    _stance->Refresh();
    _nextStatus.reset();
    CheckCanLimitBreak();
}

void ConfirmModel::CheckCanLimitBreak() {
    // Steps are keyed by the level they lead to: a stance at count 2 needs the row with
    // StanceLevel 3.
    const int nextLevel = _stance->LimitBreakCount() + 1;
    const auto isStep = [&](const StanceEnchantmentMaster& row) {
        return row.StanceId == StanceId() && row.StanceLevel == nextLevel;
    };
    const auto step = FirstRow(MasterManager::Current().PCItem->StanceEnchantmentMaster, isStep);
    // A missing row is the sign that the stance is at its end; MaxLimitBreakCount is not
    // consulted. The early return leaves the item and money fields at their former values, so they
    // mean nothing while LimitOver is set.
    LimitOver = !step;
    if (!step) {
        CanLimitBreak = false;
        return;
    }
    // The row's own item columns are not read: a stance always takes its character's symbols.
    const ItemID dedicated{ItemCategory::LimitBreakItem, CharacterId()};
    const auto master = RowAt(MasterManager::Current().PCItem->PCMaster, CharacterId());
    // The generic symbol's id is the rarity's number plus one: rarity 3 takes item 4. Without a
    // character row the rarity counts as 0, which gives item 1.
    const ItemID generic{ItemCategory::LimitBreakItem, (master ? static_cast<int>(master->Rarity) : 0) + 1};
    const int dedicatedOwned = Owned(dedicated);
    // Spends no more dedicated symbols than the step takes. For ItemNum 10 with 4 owned, 4 are
    // spent and 6 generic ones are needed; with 12 owned, 10 are spent and none.
    const int dedicatedSpent = std::min(dedicatedOwned, step->ItemNum);
    DedicatedItem = {dedicated, dedicatedOwned, dedicatedSpent};
    const int genericOwned = Owned(generic);
    GenericItem = {generic, genericOwned, std::max(0, step->ItemNum - dedicatedSpent)};
    HasMoney = Owned(Coins);
    NeedsMoney = step->SoulCost;
    // Dedicated symbols need no test of their own, since their share never exceeds what is owned.
    // Owning exactly the needed amount is enough, both for generic symbols and for coins.
    CanLimitBreak = genericOwned >= GenericItem.NeedsCount && HasMoney >= NeedsMoney;
}

// The step itself

LimitBreakModel::LimitBreakModel(std::shared_ptr<UnlockedStanceDetailModel> stance, Ref<Trackable> listenerLife,
                                 IStanceLimitBreakListener* listener)
    : Confirm(std::make_shared<ConfirmModel>(std::move(stance))), _listenerLife(std::move(listenerLife)),
      _listener(listener) {}

// The listener is a plain pointer that this model does not own, so it is called only while
// `_listenerLife` still refers to a living object.
void LimitBreakModel::Tell(bool succeeded) const {
    if (!_listenerLife || !_listener) {
        return;
    }
    if (succeeded) {
        _listener->OnSucceeded(Confirm->CharacterId());
    } else {
        _listener->OnFailed();
    }
}

Routine LimitBreakModel::ExecuteLimitBreak(Action<bool> onComplete) {
    const auto succeeded = Cell<bool>();
    // Read before the wait, while the model still describes the step being asked for; after
    // Refresh the same call would give the level beyond it.
    const int nextLevel = Confirm->GetNextStanceInfo().LimitBreakCount;
    co_await UserData::Current()->LevelUpStance(Confirm->CharacterId(), Confirm->StanceId(), nextLevel,
                                                [succeeded](bool done) { succeeded.Set(done); });
    if (*succeeded) {
        // Must come before Tell and `onComplete`, so that whoever hears of the success finds the
        // new count and the next cost in Confirm. A failed step leaves the model as it was.
        Confirm->Refresh();
    }
    Tell(*succeeded);
    onComplete(*succeeded);
}

// Reflectors

void ResultStanceInfoUIRefrector::Refrect(Tamsel::StanceInfoUI& ui, const StanceInfoModel& model) {
    // The general reflector runs first, so that the cyan set afterwards on the count is the colour
    // that stays.
    StanceInfoUIRefrector::Refrect(ui, model);
    if (ui.LimitBreakCountText) {
        ui.LimitBreakCountText->SetColor(Cyan);
    }
}

std::string ResultStatusUIRefrector::ToPercentValueString(int value) {
    return Format("+{0}%", value);
}

// Fills either column of the comparison: the values before a step in white, those after it in
// cyan. A value of 12 is written as "+12%".
void ResultStatusUIRefrector::Refrect(Tamsel::StatusUI& ui, const StatusModel& model, bool isBefore) {
    const std::pair<Ref<Text>, int> values[] = {{ui.HpValueText, model.Hp},
                                                {ui.AtkValueText, model.Atk},
                                                {ui.DefValueText, model.Def},
                                                {ui.HealValueText, model.Heal},
                                                {ui.CriticalRatioValueText, model.CriticalRatio},
                                                {ui.CriticalScaleValueText, model.CriticalScale}};
    for (const auto& [text, value] : values) {
        text->SetText(ToPercentValueString(value));
        text->SetColor(isBefore ? Color(1, 1, 1, 1) : Cyan);
    }
}

// The window of one step

void ConfirmUIController::Init() {
    _ui->Owner().SetActive(false);
    // The handlers look at Cancel and Execute at the time of the click, so the owner may assign
    // them after Init, as LimitBreakController does.
    _ui->CancelButton->OnClick.Add(this, [this] {
        if (Cancel) {
            Cancel();
        }
    });
    _ui->ExcuteButton->OnClick.Add(this, [this] {
        if (Execute) {
            Execute();
        }
    });
}

void ConfirmUIController::Open(std::shared_ptr<ConfirmModel> model) {
    _model = std::move(model);
    _ui->Owner().SetActive(true);
    RefrectUI();
    _ui->Animator->Play("Open");
}

void ConfirmUIController::RefrectUI() {
    // Both icons are cleared ahead of the LimitOver branch, so a stance at its end does not keep
    // the symbols of the step before.
    _ui->DedicatedItemIcon->Dispose();
    _ui->GenericItemIcon->Dispose();
    // Also off when no step follows, because CheckCanLimitBreak clears CanLimitBreak in that case.
    _ui->ExcuteButton->SetInteractable(_model->CanLimitBreak);
    StanceInfoUIRefrector::Refrect(*_ui->CurrentStanceInfo, _model->GetCurrentStanceInfo());
    if (_model->LimitOver) {
        // Nothing follows: the current stance once more, and no bonuses to compare.
        StanceInfoUIRefrector::Refrect(*_ui->CurrentStanceInfo, _model->GetCurrentStanceInfo());
        StatusUIRefrector::Refrect(*_ui->CurrentStatus, nullptr);
        return;
    }
    const StatusModel current = _model->Status();
    StatusUIRefrector::Refrect(*_ui->CurrentStatus, &current);
    StanceInfoUIRefrector::Refrect(*_ui->NextStanceInfo, _model->GetNextStanceInfo());
    const StatusModel next = _model->NextStatus();
    StatusUIRefrector::Refrect(*_ui->NextStatus, &next);
    Common::NeedsItemIconRefrector::Refrect(*_ui->DedicatedItemIcon, _model->DedicatedItem);
    Common::NeedsItemIconRefrector::Refrect(*_ui->GenericItemIcon, _model->GenericItem);
}

// Starts the closing animation and returns at once; hiding the window and calling `onClosed` wait
// for the animation's end. A false result means that nothing was started and `onClosed` will not
// be called for this request.
bool ConfirmUIController::Close(Action<> onClosed) {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    _ui->Animator->OnAnimationEnd().Add(this, [this, onClosed] {
        Dispose();
        _ui->Owner().SetActive(false);
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

// Takes the button listeners away too, so after a close the window needs Init again before it can
// react to presses.
void ConfirmUIController::Dispose() {
    _ui->Disepose();
}

void ConfirmUI::Disepose() {
    DedicatedItemIcon->Dispose();
    GenericItemIcon->Dispose();
    ButtonEx::RemoveAllListeners(CancelButton);
    ButtonEx::RemoveAllListeners(ExcuteButton);
    Animator->Dispose();
    EffectAnimator->Dispose();
}

Routine ConfirmUIController::PlayEffect() {
    // A copy of the reference, so that the code after the wait does not go through the controller.
    // It is tested again there because the animator may have been destroyed while the effect
    // played.
    const Ref<AnimatorCtrl> effect = _ui->EffectAnimator;
    effect->Owner().SetActive(true);
    co_await effect->PlayToEnd("Action");
    if (effect) {
        effect->Owner().SetActive(false);
    }
}

// The window of what changed

ResultUIController::ResultUIController(Ref<ResultUI> ui) : _ui(std::move(ui)) {
    // The handler stays registered while the window is hidden, so it answers false then and closes
    // nothing. It holds a Ref rather than a bare pointer in order to notice when the controller is
    // gone.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] {
        if (!self || !self->_ui->Owner().ActiveSelf()) {
            return false;
        }
        self->Close();
        return true;
    });
}

void ResultUIController::Init() {
    _ui->Owner().SetActive(false);
    _ui->ScreenButton->OnClick.Add(this, &ResultUIController::Close);
}

void ResultUIController::Dispose() {
    ButtonEx::RemoveAllListeners(_ui->ScreenButton);
}

void ResultUIController::Open(std::shared_ptr<ResultModel> model, Action<> onClosed) {
    _model = std::move(model);
    _onClosed = std::move(onClosed);
    _ui->Owner().SetActive(true);
    RefrectUI();
}

void ResultUIController::RefrectUI() {
    ResultStanceInfoUIRefrector::Refrect(*_ui->StanceInfoUI, _model->StanceInfo);
    // Rows whose value did not change are hidden. With Hp going from 10 to 15 and Atk staying at
    // 5, the Hp row shows "+10%" and "+15%" and the Atk row disappears.
    _ui->HpRoot->SetActive(_model->IsChangedHp());
    _ui->AtkRoot->SetActive(_model->IsChangedAtk());
    _ui->DefRoot->SetActive(_model->IsChangedDef());
    _ui->HealRoot->SetActive(_model->IsChangedHeal());
    _ui->CriticalRatioRoot->SetActive(_model->IsChangedCriticalRatio());
    _ui->CriticalScaleRoot->SetActive(_model->IsChangedCriticalScale());
    ResultStatusUIRefrector::Refrect(*_ui->BeforeStatusUI, _model->BeforeStatus, true);
    ResultStatusUIRefrector::Refrect(*_ui->AfterStatusUI, _model->AfterStatus, false);
}

void ResultUIController::Close() {
    _ui->Owner().SetActive(false);
    if (_onClosed) {
        _onClosed();
    }
}

// The whole window

LimitBreakController::LimitBreakController(Ref<LimitBreakUI> ui)
    : _ui(std::move(ui)), _confirmUIController(std::make_shared<ConfirmUIController>(_ui->ConfirmUI)),
      _resultUiController(std::make_shared<ResultUIController>(_ui->ResultUI)) {
    // Each opening has a controller of its own; the back key must reach this one.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] { return self && self->Close(); });
}

void LimitBreakController::Init() {
    _ui->Owner().SetActive(false);
    // Only the confirm window's buttons lead back to this controller: Cancel goes to Close with
    // its result dropped, and Execute starts the step.
    _confirmUIController->Init();
    _confirmUIController->Cancel = Bind(this, &LimitBreakController::Cacnel);
    _confirmUIController->Execute = Bind(this, &LimitBreakController::Execute);
    _resultUiController->Init();
}

void LimitBreakController::Open(std::shared_ptr<LimitBreakModel> model, Action<> onClosed) {
    _model = std::move(model);
    _onClosed = std::move(onClosed);
    _ui->Owner().SetActive(true);
    _ui->BackgroundAnimator->Play("FadeIn");
    _confirmUIController->Open(_model->Confirm);
}

bool LimitBreakController::Close() {
    // The background fades both in and out, so this also refuses a second close while the first is
    // under way.
    if (_executing || _ui->BackgroundAnimator->IsPlaying()) {
        return false;
    }
    // The confirm window is asked first because it can refuse. The background fades only once it
    // has agreed; otherwise it would vanish behind a window that stays open.
    const bool closing = _confirmUIController->Close(Bind(this, [this] {
        _ui->Owner().SetActive(false);
        // The opener may let go of this controller as it hears of the close.
        if (const Action<> onClosed = _onClosed) {
            onClosed();
        }
    }));
    if (!closing) {
        return false;
    }
    _ui->BackgroundAnimator->Play("FadeOut");
    return true;
}

void LimitBreakController::Execute() {
    // A press while a step or its effect is still on its way was never shown or checked: it is dropped.
    if (_executing || !_model) {
        return;
    }
    // Set before the routine starts, so a second press finds it already true. Each way out of
    // ExecuteCoroutine has to clear it, or the window could neither close nor take another step.
    _executing = true;
    _ui->StartRoutine(ExecuteCoroutine());
}

Routine LimitBreakController::ExecuteCoroutine() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    const auto succeeded = Cell<bool>();
    co_await _model->ExecuteLimitBreak([succeeded](bool done) { succeeded.Set(done); });
    // Lifted before the answer is looked at, so the loading state ends on failure as well as on
    // success.
    main->SetNowLoading(false);
    // After a failure the window stays open with its figures unchanged, and the player may press
    // again.
    if (!*succeeded) {
        _executing = false;
        co_return;
    }
    // The old figures stay on screen during the effect; the model already holds the next step, and
    // RefrectUI brings it in afterwards.
    co_await _confirmUIController->PlayEffect();
    if (!_model->Confirm->LimitOver) {
        _confirmUIController->RefrectUI();
        _executing = false;
        co_return;
    }
    co_await main->ShowDialogOK(ConfirmTitle, NoFurtherStep);
    // Has to come before Close, which returns false while the flag is set.
    _executing = false;
    Close();
}

void LimitBreakController::Dispose() {
    _confirmUIController->Dispose();
    _resultUiController->Dispose();
    // An empty handler replaces the one set in the constructor, so the back key no longer leads to
    // this controller.
    OverlapWindowCtrl::SetOverlapWindow(_ui, {});
}

} // namespace Tamsel::CharacterDetail::StanceLimitBreak
