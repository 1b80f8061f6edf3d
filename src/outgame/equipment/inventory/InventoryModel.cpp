/*
 * Builds the inventory's lists from the player's data and settles what a tap does to an entry's
 * selection. All entries share one ModelSelectedBehavior, which forwards to a replaceable rule, so
 * changing the mode needs no new entries. Adapters create the entries in ResetList and order them
 * in GetSortedList. InventoryModel keeps one adapter per tab and passes sort and filter changes on
 * only while the equipment tab is current.
 */
#include "outgame/equipment/inventory/InventoryModel.h"

#include "app/main/MainDialogs.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/equipment/change/EquipmentList.h"
#include "userdata/UserData.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUIEquipParamPack.h"

#include <algorithm>

namespace Tamsel::Inventory {

// Behaviours

bool ModelSelectedBehavior::Selected(const ItemID& item, bool selected) {
    // With no rule set the answer is false, so a tap leaves the entry unselected.
    return _behavior && _behavior->Selected(item, selected);
}

bool ModelSelectedBehavior::Selected(const PossessionEquipment& equipment, bool selected) {
    return _behavior && _behavior->Selected(equipment, selected);
}

bool SelectedBehavior::Selected(const ItemID& item, bool selected) {
    // The argument is the state before the tap. An unpicked item becomes picked only if it has a
    // price id above 0; a picked one is dropped regardless.
    return !selected && ItemIDEx::GetPriceId(item) > 0;
}

bool SelectedBehavior::Selected(const PossessionEquipment& equipment, bool selected) {
    // This comes before the toggle, so a piece that was locked or put on after being picked loses
    // its pick at the next tap.
    if (equipment.IsLocked() || equipment.IsEquipped()) {
        MainDialogs::ShowMessage(CannotSelectMessage);
        return false;
    }
    return !selected;
}

// Entries

const std::shared_ptr<PossessionEquipment>& EquipmentItem::Possession() const {
    // Looked up on first use. A record once found is kept for the entry's lifetime, while a miss
    // is searched again at every call.
    if (!_possession) {
        _possession = PossessorEquipment::Instance().Find(UniqueId);
    }
    return _possession;
}

std::shared_ptr<StatusUIEquipParamPack> EquipmentItem::Status() const {
    // A piece that is not found gets a pack created from no record. GetSortedList dereferences
    // this result untested, so it must not be null.
    return Possession() ? Possession()->StatusParamPack() : StatusUIEquipParamPack::Create(nullptr);
}

bool EquipmentItem::Select() {
    // The rule is asked only when both the record and a behaviour exist; otherwise the tap simply
    // flips the state.
    _selected = Possession() && _behavior ? _behavior->Selected(*Possession(), _selected) : !_selected;
    return _selected;
}

bool ItemCommon::Select() {
    Selected = _behavior ? _behavior->Selected(ItemID, Selected) : !Selected;
    return Selected;
}

// Lists

EquipmentItemListAdapter::EquipmentItemListAdapter(std::shared_ptr<ModelSelectedBehavior> behavior)
    : _behavior(std::move(behavior)) {
    ResetList();
}

void EquipmentItemListAdapter::ResetList() {
    // Entries are made anew, so every pick is lost, and pointers kept from before refer to entries
    // no longer in the list.
    Clear();
    for (const std::shared_ptr<PossessionEquipment>& owned : PossessorEquipment::Instance().Equipments()) {
        Add(std::make_shared<EquipmentItem>(owned->UniqueId(), _behavior));
    }
    Log::Debug("ItemCount={0}", ItemCount());
}

void EquipmentItemListAdapter::UnselectAll() {
    for (const EquipmentItemPtr& item : AllItemList()) {
        item->SetSelected(false);
    }
}

bool EquipmentItemListAdapter::AnySelected() const {
    // The algorithms call the member function through the shared pointer, so no entry in the list
    // may be null.
    return std::ranges::any_of(AllItemList(), &EquipmentItem::Selected);
}

std::vector<EquipmentItemPtr> EquipmentItemListAdapter::SelectedItems() const {
    std::vector<EquipmentItemPtr> selected;
    std::ranges::copy_if(AllItemList(), std::back_inserter(selected), &EquipmentItem::Selected);
    return selected;
}

std::vector<EquipmentItemPtr> EquipmentItemListAdapter::GetSortedList(std::vector<EquipmentItemPtr> items) {
    std::vector<std::pair<int64_t, EquipmentItemPtr>> keyed;
    for (EquipmentItemPtr& item : items) {
        // The key is computed once per piece rather than in every comparison. Passing
        // std::move(item) here is safe for it: the move itself happens inside emplace_back, after
        // the key has been worked out.
        keyed.emplace_back(Equip::EquipmentSortKey(*item->Status(), item->UniqueId, _sortType), std::move(item));
    }
    const bool ascending = _ascending;
    // Descending swaps the operands instead of negating the result, which keeps the ordering
    // strict. Equal keys stay in incoming order both ways: keys 5a, 3, 5b give 3, 5a, 5b ascending
    // and 5a, 5b, 3 descending.
    std::ranges::stable_sort(
        keyed, [ascending](const auto& a, const auto& b) { return ascending ? a.first < b.first : b.first < a.first; });
    // Filters never set and an empty set of filters are treated alike.
    const std::vector<EquipmentFilterType> filters = _filterTypes.value_or(std::vector<EquipmentFilterType>{});
    std::vector<EquipmentItemPtr> shown;
    for (auto& [key, item] : keyed) {
        // Filtering after the sort keeps the order, and only the pieces that match are moved out.
        if (IEquipmentItemEx::IsMatched(*item, filters)) {
            shown.push_back(std::move(item));
        }
    }
    return shown;
}

ItemCommonListAdapter::ItemCommonListAdapter(ItemCategory category, std::shared_ptr<ModelSelectedBehavior> behavior)
    : _category(category), _behavior(std::move(behavior)) {
    // The call needs the category and behaviour set by the initialisers above. During this
    // constructor it reaches this class's ResetList, even if a derived class overrides it.
    ResetList();
}

void ItemCommonListAdapter::ResetList() {
    Clear();
    const auto& owned = UserData::Current()->HasItems();
    for (const ItemID& item : owned.GetKeys()) {
        // The player's data can hold an item with a count of 0; such an item gets no entry.
        if (ItemIDEx::GetInventoryCategory(item) == _category && owned[item] > 0) {
            Add(std::make_shared<ItemCommon>(item, owned[item], _behavior));
        }
    }
}

void ItemCommonListAdapter::UnselectAll() {
    for (const ItemCommonPtr& item : AllItemList()) {
        item->Selected = false;
    }
}

bool ItemCommonListAdapter::AnySelected() const {
    return std::ranges::any_of(AllItemList(), [](const ItemCommonPtr& item) { return item->Selected; });
}

std::vector<ItemCommonPtr> ItemCommonListAdapter::SelectedItems() const {
    std::vector<ItemCommonPtr> selected;
    std::ranges::copy_if(AllItemList(), std::back_inserter(selected), [](const auto& item) { return item->Selected; });
    return selected;
}

std::vector<ItemCommonPtr> ItemCommonListAdapter::GetSortedList(std::vector<ItemCommonPtr> items) {
    // Ascending by id, whatever order the keys came in.
    std::ranges::stable_sort(items, {}, [](const ItemCommonPtr& item) { return item->ItemID.ID(); });
    return items;
}

// The model

void InventoryModel::CreateLists() {
    // The two models and the map share the same adapters, so a change made through a model shows
    // in CurrentAdapter() too. Every tab needs an entry here, because CurrentAdapter() throws for
    // a category the map lacks.
    EquipmentItemListModel = std::make_shared<Inventory::EquipmentItemListModel>(_selectedBehavior);
    CharacterSymbolListModel = std::make_shared<Inventory::CharacterSymbolListModel>(_selectedBehavior);
    _adapters[InventoryCategory::EquipmentItem] = EquipmentItemListModel->ListAdapter;
    _adapters[InventoryCategory::CharacterSymbol] = CharacterSymbolListModel->ListAdapter;
    _adapters[InventoryCategory::EnhancementItem] = std::make_shared<EnhancementItemListAdapter>(_selectedBehavior);
    _adapters[InventoryCategory::ConsumptionItem] = std::make_shared<ConsumptionItemListAdapter>(_selectedBehavior);
    _adapters[InventoryCategory::SpecialCard] =
        std::make_shared<ItemCommonListAdapter>(ItemCategory::CharacterIllust, _selectedBehavior);
}

ItemCategory InventoryModel::ItemCategoryOf(InventoryCategory category) {
    // Must agree with the categories that the adapters in CreateLists are built with. A tab
    // without a case of its own is answered as equipment.
    switch (category) {
    case InventoryCategory::CharacterSymbol:
        return ItemCategory::LimitBreakItem;
    case InventoryCategory::EnhancementItem:
        return ItemCategory::GrowthItem;
    case InventoryCategory::ConsumptionItem:
        return ItemCategory::ConsumptionItem;
    case InventoryCategory::SpecialCard:
        return ItemCategory::CharacterIllust;
    default:
        return ItemCategory::Equipment;
    }
}

int EquipmentItemListModel::ItemMaxCount() const {
    return UserData::Current()->EquipItemLimit;
}

void EquipmentItemListModel::SetSortType(EquipmentSortType type) {
    // This copy serves IsChanged(), which stays true until Init() if the type differs from the
    // remembered one. The adapter gets the new type before Refresh, so that the list is rebuilt
    // with it.
    _currentSortType = type;
    ListAdapter->SetSortType(type);
    ListAdapter->Refresh();
}

void EquipmentItemListModel::SetOrderAscending(bool ascending) {
    _currentAscending = ascending;
    ListAdapter->SetOrderAscending(ascending);
    ListAdapter->Refresh();
}

void EquipmentItemListModel::SetFilterTypes(std::optional<std::vector<EquipmentFilterType>> filters) {
    // The filters are moved into the adapter; this model keeps no copy of them.
    ListAdapter->SetFilterTypes(std::move(filters));
    ListAdapter->Refresh();
}

void InventoryModel::SetSortType(EquipmentSortType type) {
    // On any other tab the call is dropped, not remembered for later; the filter and order setters
    // below do the same.
    if (CurrentCategory == InventoryCategory::EquipmentItem) {
        EquipmentItemListModel->SetSortType(type);
    }
}

void InventoryModel::SetFilterTypes(std::optional<std::vector<EquipmentFilterType>> filters) {
    if (CurrentCategory == InventoryCategory::EquipmentItem) {
        EquipmentItemListModel->SetFilterTypes(std::move(filters));
    }
}

void InventoryModel::SetOrderAscending(bool ascending) {
    if (CurrentCategory == InventoryCategory::EquipmentItem) {
        EquipmentItemListModel->SetOrderAscending(ascending);
    }
}

} // namespace Tamsel::Inventory
