/*
 * Shows one piece of equipment and lets the player enhance, limit-break, remove or exchange it; a
 * second component plays the limit-break presentation. PlayIn stores the pack, and WakeUP resets
 * the window, fills it from the pack, makes the buttons and picks one of three displays. The
 * displays and the level slider work on the stored pack and on an emulater that holds the
 * previewed state. Buttons are borrowed from GameMainManager and go back whenever the window is
 * disabled, so they exist only between an opening and the next disabling.
 */
#include "outgame/equipment/detail/EquipDetailWindow.h"

#include "app/main/GameMainManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "outgame/characters/status/StatusUIEquipEmulater.h"
#include "outgame/characters/status/window/StatusWindowParts.h"
#include "outgame/equipment/EquipIcon.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/counters/UITilingImage.h"
#include "ui/details/UIAbilityDetail.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/status/UIStatusLimitBreak.h"
#include "ui/status/UIStatusNumber.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "ui/windows/units/CmnLevelSelecter.h"
#include "userdata/UserPossessions.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Equip {

DESCRIBE(EquipRarityUpDirection) {
    FIELDS(_levelBefor, _levelAfter, _icon, _limitBreak, _close);
    OPTIONAL_FIELDS(_abilityDetail, _touchObj);
}

DESCRIBE(EquipDetailWindow) {
    FIELDS(_iconUI, _statusUI, _limitLevel, _limitBreak, _coinUI, _needItemsUI, _abilityUI, _levelSlider, _equipCharaUI,
           _equipCharaIcon, _equipCharaName, _equipNameFormatKey, _title, _limitbreakCaption, _levelUpDirection,
           _levelUpDirectionSec, _limitBreakDirection, _btnAnchor, _closeBtn, _btnSize, _lockToggle);
}

namespace {

constexpr char TipsKey[] = "Detail";
// The key is itself a Japanese text. It is looked up like the other keys, so editing it changes
// which entry is found, not just the wording.
constexpr char ConfirmTitleKey[] = "装備の限界突破";

std::string Text(const char* key) {
    return GameMainManager::GetCommonTxt(key);
}

int Owned(const ItemID& item) {
    return UserPossessions::Current()->HasItems()[item];
}

// The result may be no row, which the callers check before they read an id from it.
Row<EquipItemMaster> EquipmentRow(const IStatusUIEquipItemParamPack& pack) {
    return MasterManager::Current().ItemsItem->GetEquipItem(pack.ID());
}

void Show(const Ref<UIButtonObj>& button, bool shown) {
    if (button) {
        button->SetActive(shown);
    }
}

} // namespace

// The limit-break presentation

void EquipRarityUpDirection::WhenCreated() {
    Super::WhenCreated();
    _close.SetListener(Bind(this, [this] { CloseHandling(); }));
    // The close button and the overlap control go through the same CloseHandling, so both are
    // refused while the presentation plays.
    OverlapWindowCtrl::AddOverlapWindow(this, &EquipRarityUpDirection::CloseHandling);
}

// Returns whether the presentation closed. Without a _touchObj there is nothing to wait for, and
// it closes at any time.
bool EquipRarityUpDirection::CloseHandling() {
    // Until the hint to tap shows, the presentation is still playing and stays.
    if (_touchObj && !_touchObj->ActiveInHierarchy()) {
        return false;
    }
    OnCloseEvent();
    return true;
}

void EquipRarityUpDirection::WhenDestroyed() {
    ItemIconDistributor::Unuse(_icon);
    _close.Dispose();
}

void EquipRarityUpDirection::SetBeforLimitLevel(int level) {
    ComponentEx::SetText(_levelBefor, level);
}

void EquipRarityUpDirection::SetAfterLimitLevel(int level) {
    ComponentEx::SetText(_levelAfter, level);
}

void EquipRarityUpDirection::SetEquip(const ItemID& item) {
    // Given back before the icon is pointed at another item, so that each Use is matched by an
    // Unuse for the same item. WhenDestroyed gives back the last one.
    ItemIconDistributor::Unuse(_icon);
    _icon.SetItemID(item);
    ItemIconDistributor::Use(_icon);
    ItemIconDistributor::Apply();
}

void EquipRarityUpDirection::SetAbility(int abilityId, int level) {
    if (!_abilityDetail) {
        return;
    }
    // An id of 0 or less means no ability: the detail keeps its old content but is hidden.
    if (abilityId > 0) {
        _abilityDetail->Set(abilityId, static_cast<uint8_t>(level));
    }
    _abilityDetail->SetVisible(abilityId > 0);
}

void EquipRarityUpDirection::PlayTier(int limitBreak) {
    // The gauge counts the breaks made, which is one less than the tier.
    _limitBreak->SetCount(std::max(0, limitBreak - 1));
    // The animation name takes the tier itself: for tier 3 the gauge shows 2 and the name is
    // formatted with 3. The clamp above keeps the gauge at 0 for tier 0.
    Play(Format(AnimationNameFormat, limitBreak));
}

// The window

void EquipDetailWindow::WhenCreated() {
    // Made once and initialised again by WakeUP for each piece that can be enhanced.
    _emurator = std::make_shared<Status::StatusUIEquipEmulater>();
    _levelSlider->OnValueMoved = Bind(this, &EquipDetailWindow::SetEnhanceLevel);
    _lockToggle->OnValueChanged.Add(this, &EquipDetailWindow::OnLockChanged);
    OverlapWindowCtrl::AddOverlapWindow(this, &EquipDetailWindow::OnBackKey);
}

void EquipDetailWindow::WhenEnabled() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->AttachTips(SceneID::Equip, TipsKey);
    }
}

void EquipDetailWindow::WhenDisabled() {
    // Also runs when WakeUP turns an open window off and on, so nothing that DisposeParts clears
    // survives from one opening to the next.
    DisposeParts();
    ItemIconDistributor::Unuse(_equipCharaIcon);
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->DetachTips(SceneID::Equip, TipsKey);
    }
}

// Drops the running request, the pending confirmation and the borrowed buttons. The confirmation's
// action is discarded without being called.
void EquipDetailWindow::DisposeParts() {
    NetworkThread = {};
    _confirmHandler = {};
    _needItemsUI->Dispose();
    const Ref<GameMainManager> main = GameMainManager::Instance();
    for (Ref<UIButtonObj>* button : {&_cancelBtn, &_removeBtn, &_equipBtn, &_enhanceBtn, &_limitbreakBtn}) {
        // While the application shuts down the manager may already be gone; then the reference is
        // only dropped. Clearing it either way lets this run twice without releasing a button
        // again.
        if (*button && main) {
            main->ReleseButton(*button);
        }
        *button = nullptr;
    }
}

bool EquipDetailWindow::IsOpen() const {
    return _equip && Owner().ActiveSelf();
}

void EquipDetailWindow::PlayIn(std::shared_ptr<IStatusUIEquipItemParamPack> pack, int32_t functions) {
    if (NetworkThread) {
        NetworkThread.Stop();
    }
    NetworkThread = {};
    _equip = std::move(pack);
    // Comes before the null check so that the toggle is also reset when there is no piece to show.
    ShowLockFromPack();
    if (!_equip) {
        Owner().SetActive(false);
        return;
    }
    WakeUP(functions, /*skipIn=*/false);
}

void EquipDetailWindow::PlayOut() {
    _statusUI->PlayOut(/*closeOnly=*/false);
}

void EquipDetailWindow::SetTitle(const std::string& title) {
    ComponentEx::SetText(_title, title);
}

void EquipDetailWindow::WakeUP(int32_t functions, bool skipIn) {
    // Off and on again: the parts of the last opening go back, and the window is active for the next request.
    Owner().SetActive(false);
    Owner().SetActive(true);
    // Ends the comparisons of the last opening before InitFromPack writes new numbers.
    _statusUI->EndDiff();
    _limitLevel->EndDiff();

    _memoryFunction = functions;
    _closeBtn.SetListener(Bind(this, &EquipDetailWindow::PlayOut));
    InitFromPack();
    // Has to precede HideButtons and the displays: the displays read the buttons' enabled state
    // without a null check.
    MakeButtons(functions);
    HideButtons();
    _needItemsUI->Clear();

    // A piece at its level cap previews the next tier, one below it stays in its own. With cap 40
    // and limit break 2, level 40 gives tier 3 and the limit-break display, level 39 gives tier 2
    // and the enhance display.
    const bool atCap = _equip->Level() >= _equip->LimitLevel();
    const int tier = atCap ? _equip->LimitBreak() + 1 : _equip->LimitBreak();
    // Without the Enhace flag the emulater isn't touched. If it can't be initialised for this
    // tier, the window falls back to the plain display.
    if ((functions & Enhace) != 0 && _emurator->Init(_equip->ID(), tier)) {
        if (atCap) {
            ShowLimitBreakDisplay();
        } else {
            ShowEnhanceDisplay();
        }
    } else {
        ShowPlainDisplay();
    }
    if (!skipIn) {
        _statusUI->PlayIn(/*force=*/true);
    }
    ItemIconDistributor::Apply();
}

void EquipDetailWindow::InitFromPack() {
    // Reloaded first, as everything below and the choice of display in WakeUP reads from the pack.
    _equip->Reload();
    _statusUI->Apply(*_equip);
    _limitLevel->Init(_equip->LimitLevel());
    _limitBreak->SetLimitBreak(_equip->LimitBreak());
    _iconUI->Reset(_equip);
    _abilityUI->SetVisible(_equip->AbilityNum() > 0);
    _equip->DoAbilityID(Bind(this, [this](int abilityId, uint8_t level, bool) { _abilityUI->Set(abilityId, level); }));
    SetEquipedChara(_equip->EquippedPCId());
    // A confirmation or level-up from the last opening may have left these visible.
    ComponentEx::SetActiveSafe(_limitbreakCaption, false);
    ComponentEx::SetActiveSafe(_levelUpDirection, false);
}

// Makes all five buttons, whatever the display. For the remove and equip buttons the enabled state
// also decides visibility: each display shows them only if they were enabled here.
void EquipDetailWindow::MakeButtons(int32_t functions) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    _cancelBtn = main->GenerateNormalButton(Text("No"), _btnAnchor, _btnSize);
    _removeBtn = main->GenerateNegativeButton(Text("RemoveEquip"), _btnAnchor, _btnSize);
    _equipBtn = main->GenerateNormalButton(Text("ChangeEquip"), _btnAnchor, _btnSize);
    _enhanceBtn = main->GeneratePositiveButton(Text("Enhance"), _btnAnchor, _btnSize);
    _limitbreakBtn = main->GeneratePositiveButton(Text("Breakthrough"), _btnAnchor, _btnSize);

    _cancelBtn->SetEnable(true);
    _cancelBtn->SetListener(Bind(this, [this] {
        // The handler is taken out before it is called, so it answers once, and a new one set
        // during the call isn't wiped afterwards. With none pending the tap does nothing.
        if (const Action<bool> answer = std::exchange(_confirmHandler, {})) {
            answer(false);
        }
    }));
    _removeBtn->SetEnable((functions & Remove) != 0 && _equip->Equipped());
    _removeBtn->SetListener(Bind(this, [this] { StartRequest(RemoveRoutine()); }));
    // Exchanging needs a wearer, so a piece that no character wears doesn't offer it.
    _equipBtn->SetEnable((functions & Change) != 0 && _equip->EquippedPCId() > 0);
    _equipBtn->SetListener(Bind(this, &EquipDetailWindow::ChangeEquip));
    _enhanceBtn->SetEnable(false);
    // _chosenLevel is read at the tap, not when the button is made, so the request uses the
    // slider's latest level.
    _enhanceBtn->SetListener(Bind(this, [this] { StartRequest(EnhanceRoutine(_chosenLevel)); }));
    // One button with two roles: while a confirmation is pending the tap means yes, otherwise it
    // starts the limit break with the outcome of the material check.
    _limitbreakBtn->SetListener(Bind(this, [this] {
        if (const Action<bool> answer = std::exchange(_confirmHandler, {})) {
            answer(true);
        } else {
            LimitBreakEquip(_limitBreakAllowed);
        }
    }));
}

void EquipDetailWindow::HideButtons() {
    for (const Ref<UIButtonObj>& button : {_cancelBtn, _removeBtn, _equipBtn, _enhanceBtn, _limitbreakBtn}) {
        Show(button, false);
    }
}

void EquipDetailWindow::ShowPlainDisplay() {
    _display = Display::Plain;
    SetTitle({});
    _statusUI->SetValue(DisplayTypeKey, static_cast<int>(_display));
    Show(_removeBtn, _removeBtn->Enable());
    Show(_equipBtn, _equipBtn->Enable());
}

void EquipDetailWindow::ShowEnhanceDisplay() {
    _display = Display::Enhance;
    SetTitle(Text("EquipLevelUpTitle"));
    _statusUI->SetValue(DisplayTypeKey, static_cast<int>(_display));
    _levelSlider->Init(_equip->Level(), _equip->LimitLevel());
    // Starts at the current level, where the cost is 0, so the enhance button stays disabled until
    // the slider moves up.
    SetEnhanceLevel(_equip->Level());
    Show(_enhanceBtn, true);
    Show(_removeBtn, _removeBtn->Enable());
    Show(_equipBtn, _equipBtn->Enable());
}

void EquipDetailWindow::ShowLimitBreakDisplay() {
    _display = Display::LimitBreak;
    SetTitle(Text("EquipBreakthrough"));
    _statusUI->SetValue(DisplayTypeKey, static_cast<int>(_display));
    const int target = _emurator->LimitBreak();
    // Starts true and is narrowed by each material: needing 10 and 3 with 12 and 2 owned ends
    // false, because of the second.
    _limitBreakAllowed = true;
    const Row<EquipItemMaster> row = EquipmentRow(*_equip);
    const auto* table = row ? EntryAt(MasterManager::Current().ItemsItem->EquipLimitBreak, row->LimitBreakId) : nullptr;
    if (table) {
        for (const Row<EquipItemLimitBreakMaster>& part : table->Gets()) {
            // The table holds the materials of several tiers; only those of the previewed tier
            // count.
            if (part->LimitBreak != target) {
                continue;
            }
            const ItemID material(part->CategoryId, part->ItemId);
            const int owned = Owned(material);
            // Coins go to the coin counter and other materials to the icon list, but both take
            // part in the check below.
            if (part->CategoryId == ItemCategory::Coin) {
                _coinUI.SetCoine(material);
                _coinUI.SetNum(part->ItemNum, owned);
            } else if (const Ref<UIItemIcon> icon = _needItemsUI->Add<UIItemIcon>(material)) {
                icon->SetHaves(part->ItemNum, owned);
            }
            _limitBreakAllowed = _limitBreakAllowed && owned >= part->ItemNum;
        }
    }
    // The level stays as it is: a limit break is previewed with the new tier alone.
    _emurator->SetLevel(_equip->Level());
    _limitbreakBtn->SetEnable(_limitBreakAllowed);
    Show(_limitbreakBtn, true);
    Show(_removeBtn, _removeBtn->Enable());
    Show(_equipBtn, _equipBtn->Enable());
}

// Runs for each move of the slider and once when the enhance display opens. Works out the price of
// the chosen level, sets the button accordingly and previews the numbers.
void EquipDetailWindow::SetEnhanceLevel(int level) {
    if (!_equip) {
        return;
    }
    _chosenLevel = level;
    int cost = 0;
    int owned = 0;
    const Row<EquipItemMaster> row = EquipmentRow(*_equip);
    const auto* table = row ? EntryAt(MasterManager::Current().ItemsItem->EquipEnhance, row->EnhanceId) : nullptr;
    if (table && !table->Gets().empty()) {
        // The coin is taken from the first row and used for the whole sum, so the steps of one
        // table are expected to share it.
        const ItemID coin(ItemCategory::Coin, table->Gets().front()->ItemId);
        for (const Row<EquipItemEnhanceMaster>& step : table->Gets()) {
            // Sums the steps above the current level up to the chosen one. From level 10 to 13
            // these are the rows for 11, 12 and 13; row 10 is not charged again.
            if (step->EquipItemLevel > _equip->Level() && step->EquipItemLevel <= level) {
                cost += step->ItemNum;
            }
        }
        owned = Owned(coin);
        _coinUI.SetCoine(coin);
        _coinUI.SetNum(cost, owned);
    }
    if (_enhanceBtn) {
        // The test for a positive cost keeps the button off at the current level and for a piece
        // without an enhance table, where owning 0 would otherwise cover a cost of 0.
        _enhanceBtn->SetEnable(cost > 0 && owned >= cost);
    }
    _emurator->SetLevel(level);
    _statusUI->BeginDiff(*_emurator);
}

void EquipDetailWindow::SetEquipedChara(int characterId) {
    // An id below 1 stands for no wearer and isn't looked up. An id without a row is treated
    // alike: the switch goes off and the icon is emptied.
    const auto row = characterId >= 1 ? RowAt(MasterManager::Current().PCItem->PCMaster, characterId) : nullptr;
    _equipCharaUI->SetSwitch(row != nullptr);
    if (row) {
        ComponentEx::SetText(_equipCharaName, Format(GameMainManager::GetCommonTxt(_equipNameFormatKey), row->Name));
    }
    ItemIconDistributor::Unuse(_equipCharaIcon);
    _equipCharaIcon.SetItemID(row ? std::optional(ItemID::Character(row->Id)) : std::nullopt);
    // No Apply here: WakeUP calls it once at its end, after all icons have been set.
    ItemIconDistributor::Use(_equipCharaIcon);
}

// Leaves only the limit-break and cancel buttons, which answer true and false through
// _confirmHandler. If `valid` is false, the first is shown disabled and cancelling remains.
void EquipDetailWindow::DispLimitBreakConfirm(bool valid, Action<bool> answer) {
    HideButtons();
    SetTitle(Text(ConfirmTitleKey));
    _limitbreakBtn->SetEnable(valid);
    Show(_limitbreakBtn, true);
    Show(_cancelBtn, true);
    _confirmHandler = std::move(answer);
    ComponentEx::SetActiveSafe(_limitbreakCaption, true);
}

bool EquipDetailWindow::OnBackKey() {
    // Refuses to close while a request runs, as disabling the window would drop it, and while the
    // status part is still playing.
    if (NetworkThread || _statusUI->IsPlaying()) {
        return false;
    }
    PlayOut();
    return true;
}

void EquipDetailWindow::ShowLockFromPack() {
    // Set without notice, from what the player's data says: a failed request leaves no false lock behind.
    _settingLock = true;
    // No piece counts as unlocked, which PlayIn relies on when it is given none.
    _lockToggle->SetOn(_equip && _equip->Locked(), false);
    _settingLock = false;
}

} // namespace Tamsel::Equip
