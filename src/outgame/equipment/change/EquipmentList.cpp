/*
 * Builds the list of equipment that one character may wear and keeps its sorting, filters and
 * selection in step with the screen. The controller copies the sort panel's settings into the
 * model, the model hands them to the adapter and refreshes it, and GetSortedList yields the
 * entries that the list view then draws. Selection marks live in the entries themselves, so
 * sorting or filtering again doesn't lose them. Init has to run before RefrectUI, since it sets up
 * the list view and the first settings.
 */
#include "outgame/equipment/change/EquipmentList.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/characters/status/sort/SortPanels.h"
#include "outgame/equipment/detail/CharacterRoleEx.h"
#include "outgame/equipment/inventory/EquipmentItemCell.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/lists/ReusableListView.h"
#include "ui/toggles/BoolToggles.h"
#include "userdata/UserStatus.h"
#include "userdata/models/PossessionCharacter.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"

#include <algorithm>

namespace Tamsel::Equip {

DESCRIBE(EquipmentListUI) {
    FIELDS(ListView, Cell, PossessionCountText, PossessionMaxCountText, OrderAscendingSwitch, SortButton, SortUI,
           EmptyUI);
}

// An entry

std::shared_ptr<StatusUIEquipParamPack> EquipmentItem::Status() const {
    return _possession->StatusParamPack();
}

int64_t EquipmentItem::UniqueId() const {
    return _possession->UniqueId();
}

CharacterRole EquipmentItem::Role() const {
    return Status()->Role();
}

// The adapter

EquipmentListAdapter::EquipmentListAdapter(std::span<const CharacterRole> roles) {
    // The loop runs over the pieces and only looks the role up, so a piece enters once even if
    // `roles` names its role twice, and the order of the player's data is kept.
    for (const std::shared_ptr<PossessionEquipment>& owned : PossessorEquipment::Instance().Equipments()) {
        if (std::ranges::find(roles, owned->Role()) != roles.end()) {
            Add(std::make_shared<EquipmentItem>(owned));
        }
    }
}

std::vector<EquipmentItemPtr> EquipmentListAdapter::SelectedItemList() const {
    std::vector<EquipmentItemPtr> selected;
    // Goes through all entries, not just the displayed ones, so a selected piece that the filters
    // hide is still returned.
    std::ranges::copy_if(AllItemList(), std::back_inserter(selected), &EquipmentItem::Selected);
    return selected;
}

// Each sort type is reduced to one 64-bit number, so that GetSortedList needs a single comparison
// for all of them. The width is that of the unique id; the other values are widened to it.
int64_t EquipmentSortKey(const StatusUIEquipParamPack& pack, int64_t uniqueId, EquipmentSortType type) {
    switch (type) {
    case EquipmentSortType::Acquisition:
        return uniqueId;
    case EquipmentSortType::Rarity:
        return static_cast<int64_t>(pack.Rar());
    case EquipmentSortType::Level:
        return pack.Level();
    case EquipmentSortType::CombatPower:
        return pack.Combat();
    case EquipmentSortType::Hp:
        return pack.Hp();
    case EquipmentSortType::Atk:
        return pack.Atk();
    case EquipmentSortType::Def:
        return pack.Def();
    case EquipmentSortType::Heal:
        return pack.Heal();
    case EquipmentSortType::CriticalRatio:
        return pack.CR();
    case EquipmentSortType::CriticalScale:
        return pack.CRD();
    }
    // Reached only by a value outside the enumeration. All keys are then equal, and the stable
    // sort leaves the entries as they came.
    return 0;
}

// Filters first, then computes each remaining entry's key once and sorts the pairs, so that the
// comparison never has to fetch a status pack. The result replaces neither the marks nor the
// entries: the same shared objects come back in a new order.
std::vector<EquipmentItemPtr> EquipmentListAdapter::GetSortedList(std::vector<EquipmentItemPtr> items) {
    std::vector<std::pair<int64_t, EquipmentItemPtr>> keyed;
    keyed.reserve(items.size());
    for (EquipmentItemPtr& item : items) {
        if (IEquipmentItemEx::IsMatched(*item, _filterTypes)) {
            // The move is only a cast at this point: the pointer leaves `item` when the pair is
            // built, after the key argument has been computed from it.
            keyed.emplace_back(EquipmentSortKey(*item->Status(), item->UniqueId(), _sortType), std::move(item));
        }
    }
    const bool ascending = _ascending;
    // The comparison is swapped for descending order instead of reversing the result, which would
    // also reverse ties. With keys A=5, B=3, C=5, descending gives A, C, B and ascending gives B,
    // A, C.
    std::ranges::stable_sort(
        keyed, [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; });
    std::vector<EquipmentItemPtr> shown;
    shown.reserve(keyed.size());
    for (auto& [key, item] : keyed) {
        shown.push_back(std::move(item));
    }
    return shown;
}

// The model

EquipmentListModel::EquipmentListModel(int characterId) : _character(PossessorCharacter::Instance().Find(characterId)) {
    // Checked before anything else because the roles, the adapter and the filters below are all
    // read from the character.
    if (!_character) {
        throw std::out_of_range(fmt::format("the player does not own character {}", characterId));
    }
    std::vector<CharacterRole> roles;
    for (const CharacterRole role : {_character->MainRole(), _character->SubRole()}) {
        // A missing role is left out, so that the adapter doesn't take in pieces whose own role is
        // None.
        if (role != CharacterRole::None) {
            roles.push_back(role);
        }
    }
    _listAdapter = std::make_shared<EquipmentListAdapter>(roles);
    using enum EquipmentFilterType;
    // The filters that the sort panel is given to offer: the five rarities and the character's own
    // roles, as pieces of other roles never enter this list.
    _validateFilters = {Rarity1, Rarity2, Rarity3, Rarity4, Rarity5, ToFilterType(_character->MainRole())};
    if (_character->SubRole() != CharacterRole::None) {
        _validateFilters.push_back(ToFilterType(_character->SubRole()));
    }
}

EquipmentFilterType EquipmentListModel::ToFilterType(CharacterRole role) {
    return CharacterRoleEx::ToFilterType(role);
}

int EquipmentListModel::ItemMaxCount() const {
    return UserStatus::Current()->EquipItemLimit;
}

// Like the other two setters, this refreshes the adapter at once but doesn't redraw: the
// controller calls SetList afterwards.
void EquipmentListModel::SetSortType(EquipmentSortType type) {
    _currentSortType = type;
    _listAdapter->SetSortType(type);
    _listAdapter->Refresh();
}

void EquipmentListModel::SetOrderAscending(bool ascending) {
    _currentAscending = ascending;
    _listAdapter->SetOrderAscending(ascending);
    _listAdapter->Refresh();
}

void EquipmentListModel::SetFilterTypes(std::vector<EquipmentFilterType> filters) {
    _listAdapter->SetFilterTypes(std::move(filters));
    _listAdapter->Refresh();
}

// The view

void EquipmentListUI::Dispose() {
    ListView->Dispose();
    OrderAscendingSwitch->Dispose();
    ButtonEx::RemoveAllListeners(SortButton);
}

// The controller

EquipmentListUIController::EquipmentListUIController(std::shared_ptr<EquipmentListModel> model, Ref<EquipmentListUI> ui)
    : _model(std::move(model)), _ui(std::move(ui)),
      _sortUIController(std::make_shared<Sort::EquipmentSortUIController>(_ui->SortUI)) {}

// The order matters: the sort controller must be initialised before CopySetting reads from it, and
// the list view needs its cell before SetList fills it.
void EquipmentListUIController::Init() {
    ComponentEx::SetActiveSafe(_ui->EmptyUI, false);
    _sortUIController->Init(Sort::EquipmentSortScene::ChangeEquipment, _model->ValidateFilters());
    CopySetting();
    // Makes the sort type just copied the baseline of IsChanged. Before CopySetting, the baseline
    // would be the default, Acquisition.
    _model->Init();
    _ui->ListView->Initialize(_ui->Cell);
    _ui->ListView->SetItemSelectHandler(Ref<IItemSelectHandler>(this));
    // Set before the handler is attached, so that showing the stored direction doesn't count as a
    // change by the player.
    _ui->OrderAscendingSwitch->SetOn(_sortUIController->IsAscending(), false);
    _ui->OrderAscendingSwitch->OnValueChanged.Set(Bind(this, &EquipmentListUIController::OnChangeOrderAscending));
    _sortClick = ButtonEx::SetOnClick(_ui->SortButton, Bind(this, &EquipmentListUIController::OpenSortWindow));
}

void EquipmentListUIController::CopySetting() {
    _model->SetSortType(_sortUIController->SortType());
    // A panel without a filter setting counts as an empty filter list.
    _model->SetFilterTypes(_sortUIController->FilterTypes().value_or(std::vector<EquipmentFilterType>{}));
    _model->SetOrderAscending(_sortUIController->IsAscending());
}

void EquipmentListUIController::RefrectUI() {
    SetList();
    ComponentEx::SetText(_ui->PossessionCountText, _model->ItemHasCount());
    ComponentEx::SetText(_ui->PossessionMaxCountText, _model->ItemMaxCount());
}

void EquipmentListUIController::SetList() {
    // Tests the displayed entries, so the empty notice also appears when the player has pieces but
    // the filters hide them all. The possession count still includes those.
    ComponentEx::SetActiveSafe(_ui->EmptyUI, _model->ListAdapter()->DisplayItemCount() == 0);
    _ui->ListView->StartRoutine(_ui->ListView->Set(_model->ListAdapter(), true));
}

void EquipmentListUIController::OnChangeOrderAscending(bool ascending) {
    _model->SetOrderAscending(ascending);
    // The sort controller has to learn the direction too: CopySetting reads it from there, and
    // would otherwise bring the old direction back after the next change in the sort window.
    _sortUIController->SetAscending(ascending);
    SetList();
}

void EquipmentListUIController::OpenSortWindow() {
    _sortUIController->Open(Bind(this, &EquipmentListUIController::OnClosedSortWindow));
}

void EquipmentListUIController::OnClosedSortWindow(bool changed) {
    if (!changed) {
        return;
    }
    CopySetting();
    // The model already holds this direction from CopySetting, so a handler run caused by the
    // switch only sets the same value again.
    _ui->OrderAscendingSwitch->SetOn(_sortUIController->IsAscending(), true);
    SetList();
}

void EquipmentListUIController::RedrawCell(int index) {
    if (const auto cell = _ui->ListView->GetCell(index).As<Inventory::EquipmentItemCell>()) {
        cell->Refresh();
    }
}

void EquipmentListUIController::OnItemSelected(int index) {
    // `index` is a place in the displayed list, not among all entries. The local vector also keeps
    // `tapped` valid should OnSelected refresh the adapter.
    const std::vector<EquipmentItemPtr> shown = _model->ListAdapter()->DisplayItemList();
    if (index < 0 || index >= std::ssize(shown)) {
        return;
    }
    // The old pick may be one that the filters hide now: it is looked for among all entries, so that two are never
    // picked at once when the filters go.
    for (const EquipmentItemPtr& item : _model->ListAdapter()->AllItemList()) {
        // The tapped entry is skipped so that its mark is still the old one when Select flips it
        // below. Clearing it here would make a second tap pick it again instead of taking the pick
        // back.
        if (item->Selected() && item != shown[index]) {
            item->SetSelected(false);
            // An entry that the filters hide has no place in the list, so only its mark is cleared
            // and no cell is redrawn.
            if (const auto place = std::ranges::find(shown, item); place != shown.end()) {
                RedrawCell(static_cast<int>(place - shown.begin()));
            }
        }
    }
    const EquipmentItemPtr& tapped = shown[index];
    const bool selected = tapped->Select();
    RedrawCell(index);
    if (OnSelected) {
        OnSelected(selected ? tapped : nullptr);
    }
}

void EquipmentListUIController::RefrectCells() {
    _ui->ListView->UpdateEventItems();
}

void EquipmentListUIController::Dispose() {
    _model->Dispose();
    _ui->Dispose();
    _sortUIController->Dispose();
    _sortClick = {};
    OnSelected = {};
}

} // namespace Tamsel::Equip
