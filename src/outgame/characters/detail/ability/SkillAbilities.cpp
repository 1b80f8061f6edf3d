/*
 * Runs the ability window: the details with a row for each ability, the confirmation with the cost
 * of the next level, and the level-up itself. SkillAbilitiesController leads from one view to the
 * next: a press on a row closes the details and opens the confirmation, and a cancel leads back.
 * While a level-up is under way _enhancing is set, and closing, cancelling and further presses are
 * refused. The first success sets isChanged, which OnClosed receives once the window has faded
 * out. Without a model no inner controller exists, so the methods test _model first.
 */
#include "outgame/characters/detail/ability/SkillAbilities.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/detail/ability/SkillAbilitiesUI.h"
#include "sound/voices/CharacterVoiceController.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::CharacterDetail::SkillAbility {
namespace {

constexpr float ClickInterval = 1000;
constexpr char ConfirmTitle[] = "確認";
constexpr char NoFurtherLevel[] = "これ以上強化できません";
const Color White{1, 1, 1, 1};
const Color Short{0.91f, 0.26f, 0.3f, 1};

} // namespace

// What a level costs

EnhanceConfirmModel::EnhanceConfirmModel(std::shared_ptr<CharacterAbilityModel> ability) : Ability(std::move(ability)) {
    GetNeedsItems();
}

// Gathers the cost of the step to the next level: an ability at level 3 takes the rows of its
// EnhanceId whose Level is 4. It builds on the level of the moment, so it has to run again after
// each level-up.
void EnhanceConfirmModel::GetNeedsItems() {
    const int nextLevel = Ability->Level() + 1;
    NeedsItems.clear();
    std::optional<Common::NeedsItemModel> coin;
    const auto player = UserData::Current();
    for (const auto& row : MasterManager::Current().AbilityItem->EnhanceNeedItem()) {
        if (row->EnhanceId != Ability->EnhanceId() || row->Level != nextLevel) {
            continue;
        }
        const ItemID item{row->ItemCategory, row->ItemId};
        // Without user data the player counts as having 0 of everything, which makes each positive
        // cost too high.
        Common::NeedsItemModel need(item, player ? player->HasItems()[item] : 0, row->Use);
        // Coins are kept apart from the materials, as they are shown as text and not as icons. The
        // first coin row counts and later ones are passed over.
        if (item.Category() != ItemCategory::Coin) {
            NeedsItems.push_back(need);
        } else if (!coin) {
            coin = need;
        }
    }
    // A level without a coin row costs no coins and names no coin to count, so both counts read 0.
    Coin = coin.value_or(Common::NeedsItemModel{});
}

// Having exactly the needed count is enough: 5 of 5 passes, 4 of 5 fails. A level without material
// rows passes the first test, as there is nothing to fall short of.
bool EnhanceConfirmModel::IsEnoughItems() const {
    const bool materials =
        std::ranges::none_of(NeedsItems, [](const auto& need) { return need.HasCount < need.NeedsCount; });
    return materials && Coin.HasCount >= Coin.NeedsCount;
}

bool EnhanceConfirmModel::CanEnhance() const {
    return Ability->CanLevelUp() && IsEnoughItems();
}

bool EnhanceConfirmModel::IsReachedMaxLevel() const {
    return Ability->Level() >= Ability->MaxLevel();
}

Routine EnhanceConfirmModel::ExecuteEnhance(Action<bool> onComplete) {
    // The answer comes through a callback, so a shared cell carries it out of the lambda to the
    // code after the wait.
    const auto succeeded = Cell<bool>();
    co_await UserData::Current()->EnhanceAbility(Ability->CharacterId(), Ability->AbilityId(),
                                                 static_cast<uint8_t>(Ability->Level() + 1),
                                                 [succeeded](bool done) { succeeded.Set(done); });
    if (*succeeded) {
        // The ability is refreshed first because the new cost is worked out from its level. After
        // a step from 3 to 4 the model thus holds the cost of level 5.
        Ability->RefreshData();
        GetNeedsItems();
    }
    // Called on failure too, and on success only after the model is up to date, so the receiver
    // can draw from it at once.
    onComplete(*succeeded);
}

EnhanceResultModel::EnhanceResultModel(const EnhanceConfirmModel& model) {
    if (const auto character = UserData::Current()->HasCharacters()[model.Ability->CharacterId()]) {
        AbilityInfo = character->Find(model.Ability->AbilityId());
    }
}

// The rows

void CharacterAbilityInfoController::Init() {
    if (_ui->LevelUpButton) {
        _click = ButtonEx::SetOnClick(_ui->LevelUpButton,
                                      Bind(this,
                                           [this] {
                                               // Tested at the press and not at Init, so the action
                                               // may be set later, as SetOnPushedEnhance does after
                                               // the rows are initialised.
                                               if (OnPushedEnhance) {
                                                   OnPushedEnhance(_model);
                                               }
                                           }),
                                      ClickInterval);
    }
}

// The view outlives this controller and serves the next one, so the listener must be taken off the
// button here.
void CharacterAbilityInfoController::Dispose() {
    _click = {};
    if (_ui->LevelUpButton) {
        ButtonEx::RemoveAllListeners(_ui->LevelUpButton);
    }
}

void CharacterAbilityInfoController::RefrectUI() {
    CharacterAbilityInfoUIRefrector::Refrect(*_ui, *_model);
}

// The details window

DetailsController::DetailsController(std::shared_ptr<DetailsModel> model, Ref<DetailsUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)) {
    const auto& abilities = _model->CharacterAbilities();
    // Pairs the view's fixed rows with the abilities by index. With 4 rows and 3 abilities, rows 0
    // to 2 get a controller and row 3 is hidden; abilities beyond the last row get none.
    for (size_t index = 0; index < _ui->CharacterAbilityInfos.size(); ++index) {
        const Ref<CharacterAbilityInfoUI>& row = _ui->CharacterAbilityInfos[index];
        // A row beyond the character's abilities stays hidden.
        row->Owner().SetActive(index < abilities.size());
        if (index < abilities.size()) {
            _charaAbilityControllers.push_back(std::make_shared<CharacterAbilityInfoController>(abilities[index], row));
        }
    }
}

void DetailsController::Init() {
    _ui->Owner().SetActive(false);
    _ui->CloseButton->OnClick.Add(this, [this] {
        if (OnPushedCloseButton) {
            OnPushedCloseButton();
        }
    });
    for (const auto& row : _charaAbilityControllers) {
        row->Init();
    }
}

// All rows share the one action, and each passes its own ability to it, which tells the receiver
// whose button was pressed.
void DetailsController::SetOnPushedEnhance(Action<std::shared_ptr<CharacterAbilityModel>> action) {
    for (const auto& row : _charaAbilityControllers) {
        row->OnPushedEnhance = action;
    }
}

void DetailsController::Dispose() {
    ButtonEx::RemoveAllListeners(_ui->CloseButton);
    for (const auto& row : _charaAbilityControllers) {
        row->Dispose();
    }
}

void DetailsController::RefrectUI() {
    // The rows and the parts below draw from the model, so it is refreshed before any of them.
    _model->RefreshData();
    for (const auto& row : _charaAbilityControllers) {
        row->RefrectUI();
    }
    SkillInfoUIRefrector::Refrect(*_ui->SkillInfo, *_model->Skill());
    // The local keeps the ability alive while its raw pointer is in use; the same goes for the
    // equipment's ability below.
    const auto stance = _model->StanceAbility();
    StanceAbilityInfoUIRefrector::Refrect(*_ui->StanceAbilityInfo, stance.get(), _model->IsSetStance());
    const auto equip = _model->EquipAbility();
    EquipAbilityInfoUIRefrector::Refrect(*_ui->EquipAbilityInfo, equip.get(), _model->IsEquipped());
}

void DetailsController::Open() {
    _ui->Owner().SetActive(true);
    _ui->Animator->Play("Open");
}

// Returns false and starts nothing while an animation still plays. Callers go on only when it
// returns true, so a quick second press cannot start a second change of view.
bool DetailsController::Close() {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    return true;
}

// The confirmation

void EnhanceConfirmUIController::Init() {
    _ui->Owner().SetActive(false);
    _ui->_needItemsUI->Owner().SetActive(false);
    _clicks.push_back(ButtonEx::SetOnClick(_ui->CancelButton,
                                           Bind(this,
                                                [this] {
                                                    if (Cancel) {
                                                        Cancel();
                                                    }
                                                }),
                                           ClickInterval));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->EnhanceButton,
                                           Bind(this,
                                                [this] {
                                                    if (Enhance) {
                                                        // Reads the member at the press, so the action gets
                                                        // the model of the latest Open, though the click was
                                                        // set up once in Init.
                                                        Enhance(_model);
                                                    }
                                                }),
                                           ClickInterval));
}

void EnhanceConfirmUIController::Dispose() {
    _clicks.clear();
    ButtonEx::RemoveAllListeners(_ui->CancelButton);
    ButtonEx::RemoveAllListeners(_ui->EnhanceButton);
    _ui->Animator->Dispose();
    _ui->EffectAnimator->Dispose();
    _ui->_needItemsUI->Clear();
}

bool EnhanceConfirmUIController::IsOpen() const {
    return _ui->Owner().ActiveSelf();
}

void EnhanceConfirmUIController::Open(std::shared_ptr<EnhanceConfirmModel> model) {
    _model = std::move(model);
    // Drawn before the view is switched on, so the previous ability's costs are not seen.
    RefrectUI();
    _ui->Owner().SetActive(true);
    _ui->Animator->Play("Open");
}

void EnhanceConfirmUIController::RefrectUI() {
    CharacterAbilityInfoUIRefrector::Refrect(*_ui->AbilityInfoUI, *_model->Ability);
    // This runs again after each level-up, and without the clearing the new icons would be added
    // to the old ones.
    _ui->_needItemsUI->Clear();
    // At the highest level there is no next cost, so the item list is hidden and dashes stand in
    // for both coin counts.
    if (_model->IsReachedMaxLevel()) {
        _ui->_needItemsUI->Owner().SetActive(false);
        _ui->NeedsCoinText->SetText("-");
        _ui->HasCoinText->SetText("-");
        // An earlier drawing may have left the text in the colour for a shortage.
        _ui->NeedsCoinText->SetColor(White);
    } else {
        _ui->_needItemsUI->Owner().SetActive(true);
        for (const Common::NeedsItemModel& need : _model->NeedsItems) {
            if (const Ref<UIItemIcon> icon = _ui->_needItemsUI->Add<UIItemIcon>(need.ItemId)) {
                icon->SetHaves(need.NeedsCount, need.HasCount);
            }
        }
        _ui->NeedsCoinText->SetText(Format("{0}", _model->Coin.NeedsCount));
        _ui->HasCoinText->SetText(Format("{0}", _model->Coin.HasCount));
        _ui->NeedsCoinText->SetColor(_model->CanEnhance() ? White : Short);
        _ui->FitItems();
    }
    // Judged anew at each drawing: a level-up uses up items, so the next level may be out of reach
    // although the last one was not.
    _ui->EnhanceButton->SetInteractable(_model->CanEnhance());
    ItemIconDistributor::Apply();
}

// The view is hidden and onClosed runs when the animation ends, not on return. A result of false
// means that an animation was still playing, and onClosed is then not called for this request.
bool EnhanceConfirmUIController::Close(Action<> onClosed) {
    if (_ui->Animator->IsPlaying()) {
        return false;
    }
    _ui->Animator->Play("Close");
    _ui->Animator->OnAnimationEnd().Add(this, [this, onClosed] {
        _ui->_needItemsUI->Clear();
        _ui->Owner().SetActive(false);
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

Routine EnhanceConfirmUIController::PlayEffect() {
    const Ref<AnimatorCtrl> effect = _ui->EffectAnimator;
    effect->Owner().SetActive(true);
    co_await effect->PlayToEnd("Action");
    // The view may have been destroyed during the wait, so the reference is tested again before it
    // is used.
    if (effect) {
        effect->Owner().SetActive(false);
    }
}

// The result

void EnhanceResultUIController::Open(const EnhanceResultModel& model, Action<> onClosed) {
    const Ref<RewardWindow> window = GameMainManager::Instance()->RewardWnd();
    const int level = model.AbilityInfo ? model.AbilityInfo->Level : 0;
    window->OpenRewardMessage(GameMainManager::GetCommonTxt("LevelUpRewordTitle"),
                              Format(GameMainManager::GetCommonTxt("LevelUpReword"), level), RewardWindow::Size::S);
    window->OnClose = std::move(onClosed);
}

// The whole window

SkillAbilitiesController::SkillAbilitiesController(std::shared_ptr<SkillAbilitiesModel> model, Ref<SkillAbilitiesUI> ui)
    : _ui(std::move(ui)) {
    // _model stays null here, and that is the mark by which the other methods know that there is
    // nothing to work with.
    if (!model || !model->Details) {
        return;
    }
    _model = std::move(model);
    _detailsController = std::make_shared<DetailsController>(_model->Details, _ui->DetailsUI);
    _confirmController = std::make_shared<EnhanceConfirmUIController>(_ui->EnhanceConfirmUI);
    _resultController = std::make_shared<EnhanceResultUIController>(_ui->EnhanceResultUI);
    // The views serve every opening; the back key must reach this opening's controller.
    OverlapWindowCtrl::SetOverlapWindow(_ui->DetailsUI, [self = Ref(this)] { return self && self->Close(); });
    OverlapWindowCtrl::SetOverlapWindow(_ui->EnhanceConfirmUI,
                                        [self = Ref(this)] { return self && self->CancelEnhance(); });
    OverlapWindowCtrl::SetOverlapWindow(_ui->EnhanceResultUI, {});
}

void SkillAbilitiesController::Init() {
    _ui->Owner().SetActive(false);
    if (!_model) {
        return;
    }
    _detailsController->Init();
    _detailsController->OnPushedCloseButton = Bind(this, [this] { Close(); });
    _detailsController->SetOnPushedEnhance(Bind(this, &SkillAbilitiesController::ConfirmEnhanceAbility));
    _confirmController->Init();
    _confirmController->Cancel = Bind(this, [this] { CancelEnhance(); });
    _confirmController->Enhance = Bind(this, &SkillAbilitiesController::RunEnhance);
    _resultController->Init();
}

void SkillAbilitiesController::RefrectUI() {
    if (_model) {
        _detailsController->RefrectUI();
    }
}

// Only brings the window in and draws nothing, so RefrectUI has to fill it beforehand. The voices
// loaded here are let go when Close has faded out.
void SkillAbilitiesController::Open() {
    if (!_model) {
        return;
    }
    _ui->Owner().SetActive(true);
    _ui->BackgroundAnimator->Play("FadeIn");
    _detailsController->Open();
    CharacterVoiceController::Instance()->Load(_model->CharacterId());
}

bool SkillAbilitiesController::Close() {
    // The details' Close comes last in the test because it starts the animation: when an earlier
    // condition refuses, nothing has moved yet.
    if (!_model || _enhancing || !_detailsController->Close()) {
        return false;
    }
    _ui->BackgroundAnimator->Play("FadeOut");
    _ui->BackgroundAnimator->OnAnimationEnd().Add(this, [this] {
        // Waits for the end of the fade, as switching the window off at once would cut the
        // animation short.
        _ui->Owner().SetActive(false);
        CharacterVoiceController::Instance()->Unload(_model->CharacterId());
        // The opener may let go of this controller as it hears of the close.
        if (const Action<bool> onClosed = OnClosed) {
            onClosed(isChanged);
        }
    });
    return true;
}

void SkillAbilitiesController::ConfirmEnhanceAbility(std::shared_ptr<CharacterAbilityModel> ability) {
    if (!_model || _enhancing || !_detailsController->Close()) {
        return;
    }
    // A new model for each confirmation counts the player's items afresh.
    _confirmController->Open(std::make_shared<EnhanceConfirmModel>(std::move(ability)));
}

bool SkillAbilitiesController::CancelEnhance() {
    if (!_model || _enhancing) {
        return false;
    }
    // The details come back only when the confirmation has fully closed, so the two do not
    // overlap. The back key gets the result, which is false if the closing could not start.
    return _confirmController->Close(Bind(this, [this] { _detailsController->Open(); }));
}

void SkillAbilitiesController::RunEnhance(std::shared_ptr<EnhanceConfirmModel> model) {
    // A press while a level-up or its effect is on its way was never shown or checked: it is dropped.
    if (!_model || !model || _enhancing) {
        return;
    }
    // Set before the routine starts, so that no second press can slip in ahead of it. Each way out
    // of the routine has to clear it, or the window could no longer be closed.
    _enhancing = true;
    _ui->StartRoutine(RunEnhanceCoroutine(std::move(model)));
}

Routine SkillAbilitiesController::RunEnhanceCoroutine(std::shared_ptr<EnhanceConfirmModel> model) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    const auto succeeded = Cell<bool>();
    co_await model->ExecuteEnhance([succeeded](bool done) { succeeded.Set(done); });
    // Taken down before the result is looked at, so that a failure does not leave the loading
    // display up.
    main->SetNowLoading(false);
    // After a failure the confirmation stays open with its costs as they were, and the player can
    // try again or cancel.
    if (!*succeeded) {
        _enhancing = false;
        co_return;
    }
    isChanged = true;
    CharacterVoiceController::Instance()->PlayPartyVoice(_model->CharacterId(), PartyVoiceId::アビリティレベルアップ,
                                                         0);
    co_await _confirmController->PlayEffect();
    // The details are hidden at this point but are redrawn now, so they show the new level when
    // they come back.
    _detailsController->RefrectUI();
    // With levels left, the confirmation stays open for the next step: ExecuteEnhance has already
    // put the new cost in the model, so drawing it again is enough.
    if (model->Ability->CanLevelUp()) {
        _confirmController->RefrectUI();
        _enhancing = false;
        co_return;
    }
    // _enhancing is still set during the dialog, so the back key cannot close the confirmation
    // beneath it.
    co_await main->ShowDialogOK(ConfirmTitle, NoFurtherLevel);
    _enhancing = false;
    // Goes on to the details when the dialog is done, as there is nothing left to confirm for this
    // ability.
    _confirmController->Close(Bind(this, [this] { _detailsController->Open(); }));
}

void SkillAbilitiesController::Dispose() {
    // Without a model the three controllers were never made.
    if (!_model) {
        return;
    }
    _detailsController->Dispose();
    _confirmController->Dispose();
    _resultController->Dispose();
}

} // namespace Tamsel::CharacterDetail::SkillAbility
