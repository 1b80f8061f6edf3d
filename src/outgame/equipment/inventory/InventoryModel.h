#pragma once

#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "ui/lists/ReusableListAdapter.h"
#include "ui/toggles/EquipmentSortUI.h"
#include "userdata/models/IEquipmentItem.h"

#include <map>

namespace Tamsel {
class PossessionEquipment;
class StatusUIEquipParamPack;
} // namespace Tamsel

namespace Tamsel::Inventory {

/// The inventory's tabs.
ENUM(InventoryCategory, int32_t, EquipmentItem, CharacterSymbol, EnhancementItem, ConsumptionItem, SpecialCard);

/// What a tap on an entry does: each answers the entry's new selection state.
class ISelectedBehavior {
public:
    virtual ~ISelectedBehavior() = default;

    virtual bool Selected(const ItemID& item, bool selected) = 0;
    virtual bool Selected(const PossessionEquipment& equipment, bool selected) = 0;
};

/// The behaviour that every entry of the screen shares, which the mode replaces.
class ModelSelectedBehavior : public ISelectedBehavior {
public:
    bool Selected(const ItemID& item, bool selected) override;
    bool Selected(const PossessionEquipment& equipment, bool selected) override;
    void ChangeBehavior(std::shared_ptr<ISelectedBehavior> behavior) { _behavior = std::move(behavior); }

private:
    std::shared_ptr<ISelectedBehavior> _behavior;
};

/// Exchange mode: items that can be sold and pieces that are neither worn nor locked are picked.
class SelectedBehavior : public ISelectedBehavior {
public:
    static constexpr char CannotSelectMessage[] = "装備中、もしくはロック中のため選択できません";

    bool Selected(const ItemID& item, bool selected) override;
    bool Selected(const PossessionEquipment& equipment, bool selected) override;
};

/// One piece of the player's equipment in the inventory.
class EquipmentItem : public IEquipmentItem {
public:
    EquipmentItem(int64_t uniqueId, std::shared_ptr<ModelSelectedBehavior> behavior)
        : _behavior(std::move(behavior)), UniqueId(uniqueId) {}

    /// Null once the player no longer owns it.
    const std::shared_ptr<PossessionEquipment>& Possession() const;
    std::shared_ptr<StatusUIEquipParamPack> Status() const override;
    bool Selected() const override { return _selected; }
    void SetSelected(bool selected) override { _selected = selected; }
    /// Asks the screen's behaviour.
    bool Select() override;

private:
    mutable std::shared_ptr<PossessionEquipment> _possession;
    std::shared_ptr<ModelSelectedBehavior> _behavior;
    bool _selected = false;

public:
    const int64_t UniqueId;
};

/// An item of which the player owns some.
class ItemCommon {
public:
    ItemCommon(ItemID item, int num, std::shared_ptr<ModelSelectedBehavior> behavior)
        : ItemID(item), Num(num), _behavior(std::move(behavior)) {}

    bool Select();

    const Tamsel::ItemID ItemID;
    /// As many as the player owned when the list was made.
    const int Num;
    bool Selected = false;

private:
    std::shared_ptr<ModelSelectedBehavior> _behavior;
};

using EquipmentItemPtr = std::shared_ptr<EquipmentItem>;
using ItemCommonPtr = std::shared_ptr<ItemCommon>;

/// A list that can be filled again from the player's data and whose picks can all be dropped.
class IResetableListAdapter {
public:
    virtual ~IResetableListAdapter() = default;

    virtual void ResetList() = 0;
    /// Drops every pick, without asking the behaviour: leaving exchange mode opens nothing.
    virtual void UnselectAll() = 0;
    virtual bool AnySelected() const = 0;
    virtual ReusableListAdapterBase& Base() = 0;
};

/// Every piece of the player's equipment, sorted and filtered as the stored setting says.
class EquipmentItemListAdapter : public ReusableListAdapter<EquipmentItemPtr>, public IResetableListAdapter {
public:
    explicit EquipmentItemListAdapter(std::shared_ptr<ModelSelectedBehavior> behavior);

    void ResetList() override;
    void UnselectAll() override;
    bool AnySelected() const override;
    ReusableListAdapterBase& Base() override { return *this; }
    std::vector<EquipmentItemPtr> SelectedItems() const;

    void SetSortType(EquipmentSortType type) { _sortType = type; }
    void SetOrderAscending(bool ascending) { _ascending = ascending; }
    void SetFilterTypes(std::optional<std::vector<EquipmentFilterType>> filters) { _filterTypes = std::move(filters); }

protected:
    std::vector<EquipmentItemPtr> GetSortedList(std::vector<EquipmentItemPtr> items) override;

private:
    EquipmentSortType _sortType = EquipmentSortType::Acquisition;
    bool _ascending = false;
    std::optional<std::vector<EquipmentFilterType>> _filterTypes;
    std::shared_ptr<ModelSelectedBehavior> _behavior;
};

/// The items of one category that the player owns, by id.
class ItemCommonListAdapter : public ReusableListAdapter<ItemCommonPtr>, public IResetableListAdapter {
public:
    ItemCommonListAdapter(ItemCategory category, std::shared_ptr<ModelSelectedBehavior> behavior);

    void ResetList() override;
    void UnselectAll() override;
    bool AnySelected() const override;
    ReusableListAdapterBase& Base() override { return *this; }
    std::vector<ItemCommonPtr> SelectedItems() const;

protected:
    std::vector<ItemCommonPtr> GetSortedList(std::vector<ItemCommonPtr> items) override;

private:
    ItemCategory _category;
    std::shared_ptr<ModelSelectedBehavior> _behavior;
};

class CharacterSymbolListAdapter : public ItemCommonListAdapter {
public:
    explicit CharacterSymbolListAdapter(std::shared_ptr<ModelSelectedBehavior> behavior)
        : ItemCommonListAdapter(ItemCategory::LimitBreakItem, std::move(behavior)) {}
};

class EnhancementItemListAdapter : public ItemCommonListAdapter {
public:
    explicit EnhancementItemListAdapter(std::shared_ptr<ModelSelectedBehavior> behavior)
        : ItemCommonListAdapter(ItemCategory::GrowthItem, std::move(behavior)) {}
};

class ConsumptionItemListAdapter : public ItemCommonListAdapter {
public:
    explicit ConsumptionItemListAdapter(std::shared_ptr<ModelSelectedBehavior> behavior)
        : ItemCommonListAdapter(ItemCategory::ConsumptionItem, std::move(behavior)) {}
};

/// The equipment tab's list with its sort, and the counts above it.
class EquipmentItemListModel {
public:
    explicit EquipmentItemListModel(std::shared_ptr<ModelSelectedBehavior> behavior)
        : ListAdapter(std::make_shared<EquipmentItemListAdapter>(std::move(behavior))) {}

    /// Every piece, what the filters hide included.
    int ItemHasCount() const { return ListAdapter->ItemCount(); }
    int ItemMaxCount() const;
    std::vector<EquipmentItemPtr> SelectedItems() const { return ListAdapter->SelectedItems(); }

    void SetSortType(EquipmentSortType type);
    void SetOrderAscending(bool ascending);
    void SetFilterTypes(std::optional<std::vector<EquipmentFilterType>> filters);
    bool IsChanged() const { return _currentSortType != _oldSortType; }
    void Init() { _oldSortType = _currentSortType; }
    void Dispose() { ListAdapter->Clear(); }

    const std::shared_ptr<EquipmentItemListAdapter> ListAdapter;

private:
    EquipmentSortType _currentSortType = EquipmentSortType::Acquisition;
    EquipmentSortType _oldSortType = EquipmentSortType::Acquisition;
    bool _currentAscending = false;
};

/// The symbols tab's list.
class CharacterSymbolListModel {
public:
    explicit CharacterSymbolListModel(std::shared_ptr<ModelSelectedBehavior> behavior)
        : ListAdapter(std::make_shared<CharacterSymbolListAdapter>(std::move(behavior))) {}

    std::vector<ItemCommonPtr> SelectedItems() const { return ListAdapter->SelectedItems(); }

    const std::shared_ptr<CharacterSymbolListAdapter> ListAdapter;
};

/// The symbols tab's controller. The tab has nothing of its own to wire or to draw: the inventory's controller
/// shows its list through the shared list view, and symbols are converted in exchange mode like any other item.
class CharacterSymbolListController {
public:
    explicit CharacterSymbolListController(std::shared_ptr<Inventory::CharacterSymbolListModel> model)
        : _model(std::move(model)) {}

    void Init() {}
    void Dispose() {}
    void RefrectUI() {}
    const std::shared_ptr<Inventory::CharacterSymbolListModel>& Model() const { return _model; }

private:
    std::shared_ptr<Inventory::CharacterSymbolListModel> _model;
};

/// The categories and their lists.
class InventoryModel {
public:
    InventoryModel() { CreateLists(); }

    /// The item category that a tab lists.
    static ItemCategory ItemCategoryOf(InventoryCategory category);

    InventoryCategory CurrentCategory = InventoryCategory::EquipmentItem;
    IResetableListAdapter& CurrentAdapter() const { return *_adapters.at(CurrentCategory); }
    const std::shared_ptr<EquipmentItemListAdapter>& Equipment() const { return EquipmentItemListModel->ListAdapter; }
    const std::shared_ptr<CharacterSymbolListAdapter>& Symbols() const { return CharacterSymbolListModel->ListAdapter; }
    const std::shared_ptr<ModelSelectedBehavior>& SelectedBehavior() const { return _selectedBehavior; }

    /// All the player's equipment, what the filters hide included.
    int ItemHasCount() const { return EquipmentItemListModel->ItemHasCount(); }
    int ItemMaxCount() const { return EquipmentItemListModel->ItemMaxCount(); }

    // These change the equipment list alone, and only while it is shown.
    void SetSortType(EquipmentSortType type);
    void SetFilterTypes(std::optional<std::vector<EquipmentFilterType>> filters);
    void SetOrderAscending(bool ascending);

    std::shared_ptr<Inventory::EquipmentItemListModel> EquipmentItemListModel;
    std::shared_ptr<Inventory::CharacterSymbolListModel> CharacterSymbolListModel;

private:
    void CreateLists();

    std::shared_ptr<ModelSelectedBehavior> _selectedBehavior = std::make_shared<ModelSelectedBehavior>();
    std::map<InventoryCategory, std::shared_ptr<IResetableListAdapter>> _adapters;
};

} // namespace Tamsel::Inventory
