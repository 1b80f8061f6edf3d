#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/lists/ReusableListAdapter.h"
#include "ui/toggles/EquipmentSortUI.h"
#include "userdata/models/IEquipmentItem.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class EquipIcon;
class OrderAscendingSwitch;
class PossessionCharacter;
class PossessionEquipment;
class ReusableListCellBase;
class ReusableListView;
} // namespace Tamsel

namespace Tamsel::Sort {
class EquipmentSortUI;
class EquipmentSortUIController;
} // namespace Tamsel::Sort

namespace Tamsel::Equip {

/// What a list of equipment sorts a piece by.
int64_t EquipmentSortKey(const StatusUIEquipParamPack& pack, int64_t uniqueId, EquipmentSortType type);

/// One piece of the player's equipment in a list, with its selection mark.
class EquipmentItem : public IEquipmentItem {
public:
    explicit EquipmentItem(std::shared_ptr<PossessionEquipment> possession) : _possession(std::move(possession)) {}

    const std::shared_ptr<PossessionEquipment>& Possession() const { return _possession; }
    std::shared_ptr<StatusUIEquipParamPack> Status() const override;
    bool Selected() const override { return _selected; }
    void SetSelected(bool selected) override { _selected = selected; }
    bool Select() override { return _selected = !_selected; }

    int64_t UniqueId() const;
    CharacterRole Role() const;

private:
    std::shared_ptr<PossessionEquipment> _possession;
    bool _selected = false;
};

using EquipmentItemPtr = std::shared_ptr<EquipmentItem>;

/// The owned equipment of some roles, sorted by one key and narrowed by the filters.
class EquipmentListAdapter : public ReusableListAdapter<EquipmentItemPtr> {
public:
    /// Takes the owned equipment of those roles, in the order in which the player's data holds it.
    explicit EquipmentListAdapter(std::span<const CharacterRole> roles);

    std::vector<EquipmentItemPtr> SelectedItemList() const;
    void SetSortType(EquipmentSortType type) { _sortType = type; }
    void SetOrderAscending(bool ascending) { _ascending = ascending; }
    void SetFilterTypes(std::vector<EquipmentFilterType> filters) { _filterTypes = std::move(filters); }

protected:
    /// Equal keys keep the order of the player's data, whichever the direction.
    std::vector<EquipmentItemPtr> GetSortedList(std::vector<EquipmentItemPtr> items) override;

private:
    EquipmentSortType _sortType = EquipmentSortType::Acquisition;
    bool _ascending = false;
    std::vector<EquipmentFilterType> _filterTypes;
};

/// What one character may wear, and how the list of it is sorted.
class EquipmentListModel {
public:
    /// Throws unless the player owns the character.
    explicit EquipmentListModel(int characterId);

    static EquipmentFilterType ToFilterType(CharacterRole role);

    const std::shared_ptr<EquipmentListAdapter>& ListAdapter() const { return _listAdapter; }
    const std::vector<EquipmentFilterType>& ValidateFilters() const { return _validateFilters; }
    const std::shared_ptr<PossessionCharacter>& Character() const { return _character; }

    bool IsChanged() const { return _currentSortType != _oldSortType; }
    void Init() { _oldSortType = _currentSortType; }
    /// All that the character may wear, what the filters hide included.
    int ItemHasCount() const { return _listAdapter->ItemCount(); }
    int ItemMaxCount() const;
    std::vector<EquipmentItemPtr> SelectedItems() const { return _listAdapter->SelectedItemList(); }

    void SetSortType(EquipmentSortType type);
    void SetOrderAscending(bool ascending);
    void SetFilterTypes(std::vector<EquipmentFilterType> filters);
    void Dispose() { _listAdapter->Clear(); }

private:
    std::shared_ptr<PossessionCharacter> _character;
    std::shared_ptr<EquipmentListAdapter> _listAdapter;
    EquipmentSortType _currentSortType = EquipmentSortType::Acquisition;
    EquipmentSortType _oldSortType = EquipmentSortType::Acquisition;
    bool _currentAscending = false;
    std::vector<EquipmentFilterType> _validateFilters;
};

/// The lower half of the change screen.
class EquipmentListUI : public Component {
    DESCRIBED(EquipmentListUI, Component);

public:
    void Dispose();

    Ref<ReusableListView> ListView;
    Ref<ReusableListCellBase> Cell;
    Ref<Text> PossessionCountText;
    Ref<Text> PossessionMaxCountText;
    Ref<Tamsel::OrderAscendingSwitch> OrderAscendingSwitch;
    Ref<Button> SortButton;
    Ref<Sort::EquipmentSortUI> SortUI;
    Ref<Node> EmptyUI;
};

/// Fills the list, follows its sort panel and direction switch, and keeps one entry selected at most.
class EquipmentListUIController : public Trackable, public IItemSelectHandler {
public:
    EquipmentListUIController(std::shared_ptr<EquipmentListModel> model, Ref<EquipmentListUI> ui);

    void Init();
    void RefrectUI();
    void SetList();
    void OnChangeOrderAscending(bool ascending);
    void OnItemSelected(int index) override;
    void OpenSortWindow();
    void OnClosedSortWindow(bool changed);
    /// Has the visible cells draw from the player's data again.
    void RefrectCells();
    void Dispose();

    const std::shared_ptr<EquipmentListModel>& Model() const { return _model; }

    /// The entry picked, or null when the pick was taken back.
    Action<EquipmentItemPtr> OnSelected;

private:
    void CopySetting();
    void RedrawCell(int index);

    std::shared_ptr<EquipmentListModel> _model;
    Ref<EquipmentListUI> _ui;
    std::shared_ptr<Sort::EquipmentSortUIController> _sortUIController;
    Subscription _sortClick;
};

} // namespace Tamsel::Equip
