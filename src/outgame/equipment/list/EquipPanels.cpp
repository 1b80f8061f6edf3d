/*
 * Runs the panels around the equipment list: one that sells picked pieces, one that weighs a
 * tapped piece against the worn one, and the slots that show what a character wears. Both panels
 * follow the same course: Init prepares the list with touches off, Open plays the panel in and
 * only then begins the list and listens, and FadeOut stops listening, plays out and disposes. A
 * tap reaches a panel through the callback it sets on its EquipItemListCtrl. Slots take their
 * packs from the shared list by unique id and pass touches up to the row with a slot number.
 */
#include "outgame/equipment/list/EquipPanels.h"

#include "app/main/MainDialogs.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/equipment/EquipItemInfoList.h"
#include "outgame/equipment/detail/EquipDetailPlate.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/list/EquipItemList.h"
#include "outgame/home/common/HomeCommon.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"
#include "util/extensions/ComponentEx.h"
#include "util/text/NumberTexts.h"

namespace Tamsel::Equip {

namespace {

constexpr char InState[] = "In";
constexpr char OutState[] = "Out";

} // namespace

DESCRIBE(EquipListUI) {
    FIELDS(_list, _SellBtn);
    OPTIONAL_FIELDS(_selectLimit, _excludeEquipedItem, _sellDecide, _sellCancel);
    type.States({InState, OutState});
}

DESCRIBE(EquipUI) {
    FIELDS(_right, _left, _list, _decideBtn);
    type.States({InState, OutState});
}

DESCRIBE(EquipSlot) {
    FIELDS(_icon, _tapArea);
    OPTIONAL_FIELDS(_rare, _level, _lockText, _lockSqitch, _disp);
}

DESCRIBE(EquipSlotsCtrl) {
    FIELDS(_slotPrefab, _anchor);
}

// The list that sells

void EquipListUI::WhenCreated() {
    Super::WhenCreated();
    _SellBtn.SetListener(Bind(this, &EquipListUI::SwapMode));
    // Both answers share one handler, which also leads back to browsing.
    _sellDecide.SetListener(Bind(this, [this] { OnSellerResult(true); }));
    _sellCancel.SetListener(Bind(this, [this] { OnSellerResult(false); }));
    // Every page is drawn unmarked, so the picks go with the page.
    _list->OnSetPageCallBack.Set(Bind(this, &EquipListUI::ClearSelected));
    ShowSellButtons();
}

// The list needs its own copy of the mode, because it decides by it whether a release on a locked
// piece is refused.
void EquipListUI::SetListMode(Mode mode) {
    _listMode = mode;
    _list->Mode = mode;
    ShowSellButtons();
}

void EquipListUI::ShowSellButtons() {
    _sellDecide.SetActive(_listMode == Mode::Sell);
    _sellCancel.SetActive(_listMode == Mode::Sell);
}

void EquipListUI::Init() {
    // Closing first clears what an earlier opening may have left: a sale under way, picks and
    // listeners.
    DisposePanel();
    SetListMode(Mode::List);
    // Brings back the list's own detail functions in case the panel was closed while selling, when
    // they were replaced by None.
    _list->SetDetailFunctions(std::nullopt);
    Owner().SetActive(true);
    EnableListener(false);
    _list->Init();
    _list->Owner().SetActive(true);
}

void EquipListUI::Open() {
    NetworkThread = {};
    StartRoutine(OpenRoutine());
}

Routine EquipListUI::OpenRoutine() {
    // The first page and the touches wait for the end of the animation.
    co_await PlayToEnd(InState);
    _list->Begin();
    EnableListener(true);
}

void EquipListUI::Reload() {
    _list->ReLoad();
}

void EquipListUI::FadeOut() {
    StopSale();
    EnableListener(false);
    StartRoutine(FadeOutRoutine());
}

Routine EquipListUI::FadeOutRoutine() {
    // The list is handed back only after the animation, so its icons stay visible while the panel
    // plays out.
    co_await PlayToEnd(OutState);
    DisposePanel();
}

void EquipListUI::StopSale() {
    NetworkThread.Stop();
    // Lock() reads this handle, so emptying it is what frees the buttons again.
    NetworkThread = {};
}

void EquipListUI::DisposePanel() {
    StopSale();
    Owner().SetActive(false);
    _list->Dispose();
    EnableListener(false);
    _selectedEquips.clear();
}

void EquipListUI::EnableListener(bool enable) {
    // Both callbacks are cleared even when enabling; otherwise a second call would add the lock
    // handler twice.
    _list->OnEquipItemSelected = nullptr;
    if (enable) {
        _list->OnEquipItemSelected = [self = Ref(this)](const Pack& pack) {
            return self && self->OnEquipItemSelected(pack);
        };
    }
    _list->OnLockedEquip.Clear();
    if (enable) {
        _list->OnLockedEquip.Add(this, &EquipListUI::OnLockedEquip);
    }
}

// Picks or unpicks a piece while selling. The answer is false in every case; the result shows in
// _selectedEquips and in the icon's mark.
bool EquipListUI::OnEquipItemSelected(const Pack& pack) {
    if (_listMode != Mode::Sell || !pack || !pack->UserInfo) {
        return false;
    }
    if (ItemChoice() < 1 || (_excludeEquipedItem && pack->Equipped())) {
        return false;
    }
    // Matched by unique id, since several pieces can share one equipment id.
    const auto picked = std::ranges::find_if(
        _selectedEquips, [&](const auto& record) { return record && record->UniqueID == pack->HaveID(); });
    if (picked != _selectedEquips.end()) {
        _selectedEquips.erase(picked);
        _list->SetIconSelected(pack->HaveID(), false);
        return false;
    }
    // Checked after the unpicking above, so with ten of ten picked an eleventh is ignored, but a
    // tap on a picked one still frees a place.
    if (std::ssize(_selectedEquips) >= ItemChoice()) {
        return false;
    }
    // The piece's own record is kept rather than the pack, which the shared list may later bind to
    // another piece.
    _selectedEquips.push_back(pack->UserInfo);
    _list->SetIconSelected(pack->HaveID(), true);
    return false;
}

void EquipListUI::OnLockedEquip(const Pack& pack) {
    if (_listMode != Mode::Sell || !pack || !pack->Locked()) {
        return;
    }
    // A piece locked from the detail window after it was picked must leave the sale; a piece that
    // was unlocked has already returned above.
    const size_t removed = std::erase_if(
        _selectedEquips, [&](const auto& record) { return record && record->UniqueID == pack->HaveID(); });
    if (removed > 0) {
        _list->SetIconSelected(pack->HaveID(), false);
    }
}

void EquipListUI::SwapMode() {
    if (Lock()) {
        return;
    }
    if (_listMode == Mode::Sell) {
        // The marks stay until the page is drawn again.
        _selectedEquips.clear();
        SetListMode(Mode::List);
        _list->SetDetailFunctions(std::nullopt);
    } else {
        SetListMode(Mode::Sell);
        // A held piece still opens its details, with nothing to do in them.
        _list->SetDetailFunctions(EquipDetailWindow::None);
    }
}

void EquipListUI::OnSellerResult(bool yes) {
    if (Lock()) {
        return;
    }
    if (yes) {
        // The routine gets its own copy of the picks, so a page change that clears _selectedEquips
        // does not alter the sale under way.
        NetworkThread = StartRoutine(ProcNetworkEquipSell(_selectedEquips));
    } else {
        // No page is redrawn on this path, so the marks are taken off one by one, before the ids
        // are forgotten.
        for (const auto& record : _selectedEquips) {
            if (record) {
                _list->SetIconSelected(record->UniqueID, false);
            }
        }
        _selectedEquips.clear();
    }
    // Picking ends at once, even while the question is still open; until the routine finishes,
    // Lock() turns away further presses.
    SetListMode(Mode::List);
    _list->SetDetailFunctions(std::nullopt);
}

Routine EquipListUI::ProcNetworkEquipSell(std::vector<std::shared_ptr<UserEquipItem>> records) {
    // The steps below read each record without a test, so null ones are dropped first. If none is
    // left, no question is asked and nothing is sent.
    std::erase(records, nullptr);
    if (!records.empty()) {
        // One piece above R is enough to change the question for the whole sale.
        const bool rare = std::ranges::any_of(records, [](const auto& record) {
            return ItemIDEx::GetRarity(ItemID::Equipment(record->EquipID)) > Rarity::R;
        });
        // The callback holds a copy of this cell; what it sets there is read here once the dialog
        // has ended.
        const Cell<bool> agreed;
        co_await MainDialogs::ShowDialogYN(MainTexts::GetCommonTxt("SellTitle"),
                                           MainTexts::GetCommonTxt(rare ? "SellConfirmRarity" : "SellConfirm"),
                                           [agreed](bool yes) { agreed.Set(yes); });
        if (!*agreed) {
            // Declining forces a redraw even on page 0, which takes the marks off the icons.
            _list->SetListPage(0, true);
        } else {
            std::vector<int64_t> uniqueIds;
            uniqueIds.reserve(records.size());
            for (const auto& record : records) {
                uniqueIds.push_back(record->UniqueID);
            }
            co_await UserData::Current()->SellEquip(std::move(uniqueIds));
            // The shared list is refreshed before the page is shown, or the grid would be drawn
            // from the list as it was before the sale.
            if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
                common->EquipItemList().Ready();
                common->EquipItemList().ReloadAll();
                common->UpdateUserData();
            }
            _list->SetListPage(0, true);
        }
    }
    // Reached on every path that runs to the end, whether sold, declined or empty; the handle goes
    // last and ends the lock.
    _selectedEquips.clear();
    NetworkThread = {};
}

// The older change panel

void EquipUI::WhenCreated() {
    Super::WhenCreated();
    _decideBtn.SetListener(Bind(this, &EquipUI::OnDecide));
}

void EquipUI::Init(const Pack& worn) {
    DisposePanel();
    Owner().SetActive(true);
    EnableListener(false);
    _list->Init();
    _list->Owner().SetActive(true);
    // With nothing worn both plates start from an empty piece, so that a tapped piece is not weighed against one that
    // was worn before.
    const Pack shown = worn ? worn : StatusUIEquipParamPack::Create(nullptr);
    _left->Apply(*shown);
    _right->Apply(*shown);
    // The worn side counts as valid only with an equipment id above 0; the right side waits for
    // the first tap.
    _left->SetValid(worn && worn->ID() > 0);
    _right->SetValid(false);
    SelectedEquipItemId = 0;
    SetFirstFrame(InState);
}

void EquipUI::Open() {
    StartRoutine(OpenRoutine());
}

Routine EquipUI::OpenRoutine() {
    co_await PlayToEnd(InState);
    _list->Begin();
    EnableListener(true);
}

void EquipUI::Reload() {
    _list->ReLoad();
}

void EquipUI::FadeOut() {
    EnableListener(false);
    StartRoutine(FadeOutRoutine());
}

Routine EquipUI::FadeOutRoutine() {
    co_await PlayToEnd(OutState);
    DisposePanel();
}

void EquipUI::DisposePanel() {
    Owner().SetActive(false);
    _list->Dispose();
    EnableListener(false);
}

void EquipUI::EnableListener(bool enable) {
    _list->OnEquipItemSelected = nullptr;
    if (enable) {
        _list->OnEquipItemSelected = [self = Ref(this)](const Pack& pack) {
            return self && self->OnEquipItemSelected(pack);
        };
    }
    // Only this panel's own subscription is dropped, so other listeners to the page event are
    // kept.
    _pageChanges.Dispose();
    if (enable) {
        _pageChanges = _list->OnSetPageCallBack.Add(this, &EquipUI::OnPageChanged);
    }
}

bool EquipUI::OnEquipItemSelected(const Pack& pack) {
    _right->SetValid(pack != nullptr);
    if (pack) {
        // The tapped piece is shown as a difference from what Init applied to the plate.
        _right->BeginDiff(*pack);
    }
    // The old mark goes before the new one is set, so tapping the same piece twice leaves it
    // marked. A null pack sets the id to 0, which OnDecide reports as nothing tapped.
    _list->SetIconSelected(SelectedEquipItemId, false);
    SelectedEquipItemId = pack ? pack->HaveID() : 0;
    ItemIconDistributor::Apply();
    _list->SetIconSelected(SelectedEquipItemId, true);
    return false;
}

void EquipUI::OnPageChanged() {
    // A newly shown page is drawn without marks, so the choice is marked again. If the piece is on
    // another page no icon is found and nothing happens, but the choice itself is kept.
    _list->SetIconSelected(SelectedEquipItemId, true);
}

// A slot

void EquipSlot::WhenCreated() {
    TrCtrl.init(Ref<Component>(_tapArea.Get()));
    // Kind and flag are copied into each handler, which outlives this method, while Info is read
    // at the moment of the touch. Entering and leaving are passed on even from an empty slot, with
    // a null pack.
    const auto forward = [this](PointerEventType type, EquipUITapEvent kind, bool onlyWithPiece) {
        TrCtrl.Add(type, Bind(this, [this, kind, onlyWithPiece] {
                       if (!onlyWithPiece || Info) {
                           SendEvent(kind);
                       }
                   }));
    };
    forward(PointerEventType::PointerDown, EquipUITapEvent::Down, true);
    forward(PointerEventType::PointerUp, EquipUITapEvent::Up, true);
    forward(PointerEventType::PointerEnter, EquipUITapEvent::Enter, false);
    forward(PointerEventType::PointerExit, EquipUITapEvent::Exit, false);
}

void EquipSlot::WhenDestroyed() {
    // Only a slot that holds a piece has asked for a picture, so an empty one has nothing to hand
    // back.
    if (Info) {
        ItemIconDistributor::Unuse(*this);
    }
}

void EquipSlot::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

void EquipSlot::SetUp(bool opened) {
    // Reset refuses a new piece while this is set, so a slot has to be opened before it is filled.
    Locked = !opened;
    for (const Ref<Node>& shown : _lockSqitch.Loked) {
        ComponentEx::SetActiveSafe(shown, Locked);
    }
    for (const Ref<Node>& shown : _lockSqitch.UnLoked) {
        ComponentEx::SetActiveSafe(shown, !Locked);
    }
}

void EquipSlot::Reset(Pack pack) {
    if (Info) {
        // The old picture is handed back while _item still names the piece it was asked for; after
        // the assignment below it would be handed back under the wrong item.
        ItemIconDistributor::Unuse(*this);
        SetIcon(nullptr);
    }
    if (Locked) {
        return;
    }
    Info = std::move(pack);
    // Set before the new request, which reads the item through ItemID(). An empty slot has no item
    // and makes no request.
    _item = Info ? std::optional(Tamsel::ItemID::Equipment(Info->ID())) : std::nullopt;
    ReUpdate();
    if (Info) {
        ItemIconDistributor::Use(*this);
    }
}

void EquipSlot::ReUpdate() {
    // An empty slot hides its display and returns before the piece is read.
    ComponentEx::SetActiveSafe(_disp, Info != nullptr);
    if (!Info) {
        return;
    }
    _rare.SetRarity(Info->Rar());
    if (_level) {
        _level->SetText(SpriteStringNum::ConvertSpriteStringNum(Info->Level()));
    }
}

void EquipSlot::SendEvent(EquipUITapEvent kind) {
    // A locked slot reports no touch at all, not even entering or leaving.
    if (!Locked && OnEventCallBack) {
        OnEventCallBack(kind, Info);
    }
}

// The slot row

void EquipSlotsCtrl::WhenCreated() {
    const Ref<EquipSlot> slot = Instantiate(_slotPrefab, _anchor);
    // The new slot takes the prefab's own place and scale under the anchor.
    slot->Owner().SetLocalPosition(_slotPrefab->Owner().LocalPosition());
    slot->Owner().SetLocalScale(_slotPrefab->Owner().LocalScale());
    constexpr int slotId = 0;
    slot->OnEventCallBack = [self = Ref(this)](EquipUITapEvent kind, Pack pack) {
        return self && self->OnEventCallBack && self->OnEventCallBack(kind, std::move(pack), slotId);
    };
    _slots.push_back(slot);
}

void EquipSlotsCtrl::Init(EquipItemInfoList* list) {
    _list = list;
    // The list pointer is not owned; the home layer is kept beside it as a sign of life, and
    // EItemList() answers null once that layer is gone.
    _listHolder = Ref<Component>(Home::HomeCommon::Instance().Get());
}

EquipItemInfoList* EquipSlotsCtrl::EItemList() const {
    return _listHolder ? _list : nullptr;
}

void EquipSlotsCtrl::SetUp(const UserCharacter& character) {
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        // A character with EquipSlotNum 1 opens slot 0; with 0 it stays locked.
        _slots[slot]->SetUp(slot < character.EquipSlotNum);
    }
}

void EquipSlotsCtrl::Reset(const UserCharacter& character) {
    const EquipItemInfoList* list = EItemList();
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        // A character without slot data is looked up under NoSuchSlot instead of a worn piece's
        // id.
        const int64_t worn = character.EquipSlot ? (*character.EquipSlot)[slot] : Tamsel::EquipSlot::NoSuchSlot;
        _slots[slot]->Reset(list ? list->Find(worn) : nullptr);
    }
}

void EquipSlotsCtrl::SetEquip(int slotId, Pack pack) {
    // A number outside the row is ignored: with the single slot made above, only 0 has an effect.
    if (slotId >= 0 && slotId < std::ssize(_slots)) {
        _slots[slotId]->Reset(std::move(pack));
    }
}

} // namespace Tamsel::Equip
