#pragma once

#include "outgame/equipment/inventory/InventoryModel.h"
#include "ui/lists/ReusableListCell.h"
#include "ui/toggles/UIToggleGroup.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class BoolToggle;
class ItemSellWindow;
class ReusableListView;
class UIButtonObj;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Sort {
class EquipmentSortUI;
class EquipmentSortUIController;
} // namespace Tamsel::Sort

namespace Tamsel::Inventory {

/// A list's cell for an item, with the number owned and a selection mark.
class ItemCommonCell : public ReusableListCell<ItemCommonPtr> {
    DESCRIBED(ItemCommonCell, ReusableListCellBase);

public:
    void OnUpdate(const ItemCommonPtr& item) override;

private:
    Ref<UIItemIcon> _icon;
    Ref<Node> _selected;
    ItemCommonPtr _item;
};

class CharacterSymbolCell : public ItemCommonCell {
    DESCRIBED(CharacterSymbolCell, ItemCommonCell);
};

class EnhancementItemCell : public ItemCommonCell {
    DESCRIBED(EnhancementItemCell, ItemCommonCell);
};

class ConsumptionItemCell : public ItemCommonCell {
    DESCRIBED(ConsumptionItemCell, ItemCommonCell);
};

/// One tab of the inventory.
class InventoryCategoryToggle : public UIToggle<InventoryCategory> {
    DESCRIBED(InventoryCategoryToggle, UIToggleBase);

public:
    InventoryCategory Value() const override { return _category; }

private:
    void OnUpdateUI() override;

    InventoryCategory _category{};
    Ref<Node> _selected;
};

class InventoryCategoryToggleGroup : public UIToggleGroup<InventoryCategory> {
    DESCRIBED(InventoryCategoryToggleGroup, UIToggleGroupBase);
};

/// The inventory's view.
class InventoryUI : public Component {
    DESCRIBED(InventoryUI, Component);

public:
    void Init(int tabIndex);
    void Dispose();

    Ref<InventoryCategoryToggleGroup> CategoryToggleGroup;
    Ref<ReusableListView> ListView;
    Ref<Node> PossessionRoot;
    Ref<Text> PossessionCountText;
    Ref<Text> PossessionMaxCountText;
    Ref<Button> SortButton;
    Ref<BoolToggle> OrderAscendingSwitch;
    Ref<Node> EmptyNotice;
    std::vector<Ref<ReusableListCellBase>> CellPrefabs;
    Ref<Sort::EquipmentSortUI> EquipmentSortUI;
    Ref<UIButtonObj> ChooseConvertButton;
    Ref<UIButtonObj> ConvertButton;
    Ref<UIButtonObj> ConvertCancelButton;
};

/// Hears that a detail window opened from the list has closed or changed something.
class IDetailWindowEventListener {
public:
    virtual ~IDetailWindowEventListener() = default;

    virtual void OnClosed() = 0;
};

/// List mode: a tap opens the entry's detail and picks nothing.
class OpenDetailBehavior : public ISelectedBehavior {
public:
    OpenDetailBehavior(std::shared_ptr<ItemSellWindow> detail, Ref<Node> illust,
                       Ref<IDetailWindowEventListener> listener)
        : _detail(std::move(detail)), _illust(std::move(illust)), _listener(std::move(listener)) {}

    bool Selected(const ItemID& item, bool selected) override;
    bool Selected(const PossessionEquipment& equipment, bool selected) override;

private:
    void Closed() const;

    std::shared_ptr<ItemSellWindow> _detail;
    Ref<Node> _illust;
    Ref<IDetailWindowEventListener> _listener;
};

/// Wires the inventory's view to its model: tabs, modes, sorting and the sales of exchange mode.
class InventoryUIController : public Trackable, public IItemSelectHandler, public IDetailWindowEventListener {
public:
    ENUM(Mode, int32_t, List, Exchange);

    InventoryUIController(std::shared_ptr<InventoryModel> model, Ref<InventoryUI> ui,
                          std::shared_ptr<ItemSellWindow> detail, Ref<Node> illust);

    void Init();
    void Dispose();
    void RefrectUI();
    void OnItemSelected(int index) override;
    void ChangeCategory(InventoryCategory category);
    void SetInventoryMode(Mode mode);
    void ShowSortUI();
    void OnChangeOrderAscending(bool ascending);
    void OnConvertButtonCallBack();
    void ResetList();
    /// Shows the lists and counts afresh, for the screen coming back from one that may have changed them.
    void Refresh();
    void UnselectAll();
    void OnClosed() override { ResetList(); }

    Mode InventoryMode = Mode::List;
    const std::shared_ptr<InventoryModel>& Model() const { return _model; }

private:
    void RefreshCateogry();
    void SetList();
    void SetCellTemplate();
    void RefreshConvertButton();

    std::shared_ptr<InventoryModel> _model;
    Ref<InventoryUI> _ui;
    std::shared_ptr<ItemSellWindow> _detail;
    Ref<Node> _illust;
    std::shared_ptr<Sort::EquipmentSortUIController> _equipmentSortUIController;
    Subscription _sortClick;
};

} // namespace Tamsel::Inventory
