/*
 * Shows the player's items in a tabbed list and lets equipment and symbols be picked for
 * conversion. The controller sits between model and view: a tab change, a sort or a closed window
 * makes it reset or reread the model's current adapter and hand that to the list view. A tapped
 * index comes back through OnItemSelected to the entry, and the model's current behaviour settles
 * whether the tap opens a detail or marks the entry. The model's CurrentCategory steers nearly
 * every step, so it has to be set before the list, the cell template or the buttons are refreshed.
 */
#include "outgame/equipment/inventory/InventoryUI.h"

#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "outgame/characters/status/sort/SortPanels.h"
#include "outgame/equipment/detail/EquipDetailWindow.h"
#include "outgame/equipment/inventory/EquipmentItemCell.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/lists/ReusableListView.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/windows/CommonInfoWindow.h"
#include "ui/windows/ItemSellWindow.h"
#include "userdata/models/PossessionEquipment.h"
#include "userdata/status/StatusUIEquipParamPack.h"
#include "util/extensions/ComponentEx.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Inventory {

DESCRIBE(ItemCommonCell) {
    OPTIONAL_FIELDS(_selected);
}
DESCRIBE(CharacterSymbolCell) {}
DESCRIBE(EnhancementItemCell) {}
DESCRIBE(ConsumptionItemCell) {}

DESCRIBE(InventoryCategoryToggle) {
    FIELDS(_category);
    OPTIONAL_FIELDS(_selected);
}

DESCRIBE(InventoryCategoryToggleGroup) {}

DESCRIBE(InventoryUI) {
    FIELDS(CategoryToggleGroup, ListView, PossessionRoot, PossessionCountText, PossessionMaxCountText, SortButton,
           OrderAscendingSwitch, CellPrefabs, EquipmentSortUI, ChooseConvertButton, ConvertButton, ConvertCancelButton);
    OPTIONAL_FIELDS(EmptyNotice);
}

// Cells and tabs

void ItemCommonCell::OnUpdate(const ItemCommonPtr& item) {
    _item = item;
    // The icon is made on the cell's first update and kept, so a cell that is reused for another
    // item only changes the id, number and mark.
    if (!_icon) {
        _icon = Home::HomeCommon::MakeCommonUIItemIcon(Owner());
        _icon->Owner().SetAsFirstSibling();
        // Anchors from 0 to 1 with no offset and no size delta stretch the icon over its parent:
        // in a cell 120 wide it is 120 * (1 - 0) + 0 = 120 wide.
        _icon->Owner().SetAnchors({0, 0}, {1, 1});
        _icon->Owner().SetAnchoredPosition({0, 0});
        _icon->Owner().SetSizeDelta({0, 0});
        _icon->EnableLongTap(false, false);
    }
    _icon->SetItemID(item->ItemID);
    _icon->SetNumAlwaysDisp(item->Num);
    ComponentEx::SetActiveSafe(_selected, item->Selected);
    ItemIconDistributor::Apply();
}

void InventoryCategoryToggle::OnUpdateUI() {
    ComponentEx::SetActiveSafe(_selected, IsOn());
}

// The view

void InventoryUI::Init(int tabIndex) {
    CategoryToggleGroup->Init(tabIndex);
}

// Takes the listeners off the controls as well as disposing the parts, so a later tap no longer
// calls into the controller that set them.
void InventoryUI::Dispose() {
    CategoryToggleGroup->Dispose();
    ListView->Dispose();
    ButtonEx::RemoveAllListeners(SortButton);
    OrderAscendingSwitch->Dispose();
    EquipmentSortUI->Dispose();
    for (const Ref<UIButtonObj>& button : {ChooseConvertButton, ConvertButton, ConvertCancelButton}) {
        button->SetListener({});
    }
}

// List mode

bool OpenDetailBehavior::Selected(const PossessionEquipment& equipment, bool) {
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    if (common && common->EquipWindow()) {
        common->EquipWindow()->PlayIn(equipment.StatusParamPack(),
                                      Equip::EquipDetailWindow::Enhace | Equip::EquipDetailWindow::Remove);
        // Captures the listener itself and not this behaviour, since a mode change can replace the
        // behaviour while the window is still open. The listener is tested when the callback runs.
        common->EquipWindow()->OnUpdate.Set([listener = _listener] {
            if (listener) {
                listener->OnClosed();
            }
        });
    }
    // False tells the caller that the entry isn't picked, so opening a detail leaves no selection
    // mark behind.
    return false;
}

bool OpenDetailBehavior::Selected(const ItemID& item, bool) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Illustrations have their own display and are dealt with before the check of _detail, so they
    // open even when the scene has no sell window.
    if (item.Category() == ItemCategory::CharacterIllust) {
        main->StartRoutine(main->ShowSpecialIllustGet(item, _illust));
        return false;
    }
    if (!_detail) {
        return false;
    }
    _detail->EnableLink = true;
    _detail->SetForm(item, /*detailOnly=*/false);
    main->InfoWnd()->OpenStandaloneCmnWindow(Ref<ICmnWndSetter>(_detail.get()));
    // A plain assignment: it replaces whatever close callback the shared information window held
    // from its previous use.
    main->InfoWnd()->OnClose = [listener = _listener] {
        if (listener) {
            listener->OnClosed();
        }
    };
    return false;
}

// The controller

InventoryUIController::InventoryUIController(std::shared_ptr<InventoryModel> model, Ref<InventoryUI> ui,
                                             std::shared_ptr<ItemSellWindow> detail, Ref<Node> illust)
    : _model(std::move(model)), _ui(std::move(ui)), _detail(std::move(detail)), _illust(std::move(illust)),
      _equipmentSortUIController(std::make_shared<Sort::EquipmentSortUIController>(_ui->EquipmentSortUI)) {}

void InventoryUIController::Init() {
    _equipmentSortUIController->Init(Sort::EquipmentSortScene::Inventory, std::nullopt);
    // The sort, filter and order belong to equipment, so they are handed to the model while the
    // equipment tab is current. The tab that the scene asked for is put back before the view reads
    // it.
    const InventoryCategory current = _model->CurrentCategory;
    _model->CurrentCategory = InventoryCategory::EquipmentItem;
    _model->SetSortType(_equipmentSortUIController->SortType());
    _model->SetFilterTypes(_equipmentSortUIController->FilterTypes());
    _model->SetOrderAscending(_equipmentSortUIController->IsAscending());
    _model->CurrentCategory = current;

    // The category's numeric value serves as the tab's index, so the toggles have to follow the
    // order of the enum.
    _ui->Init(static_cast<int>(current));
    SetCellTemplate();
    _ui->ListView->SetItemSelectHandler(Ref<IItemSelectHandler>(this));

    // Hooked up after the opening tab is set, so setting it can't run ChangeCategory; RefrectUI
    // does the first fill instead.
    _ui->CategoryToggleGroup->OnValueChanged.Set(Bind(this, &InventoryUIController::ChangeCategory));
    _sortClick = ButtonEx::SetOnClick(_ui->SortButton, Bind(this, &InventoryUIController::ShowSortUI));
    _ui->OrderAscendingSwitch->SetOn(_equipmentSortUIController->IsAscending(), true);
    _ui->OrderAscendingSwitch->OnValueChanged.Set(Bind(this, &InventoryUIController::OnChangeOrderAscending));
    _ui->ConvertButton->SetListener(Bind(this, &InventoryUIController::OnConvertButtonCallBack));
    _ui->ConvertCancelButton->SetListener(Bind(this, [this] { SetInventoryMode(Mode::List); }));
    _ui->ChooseConvertButton->SetListener(Bind(this, [this] { SetInventoryMode(Mode::Exchange); }));
    // Nothing is selected yet; RefreshConvertButton turns the button on once an entry is.
    _ui->ConvertButton->SetEnable(false);
}

// Call this before the controller is let go: the view and the sort panel hold callbacks bound to
// it.
void InventoryUIController::Dispose() {
    _ui->Dispose();
    _equipmentSortUIController->Dispose();
    _sortClick = {};
}

void InventoryUIController::RefrectUI() {
    RefreshCateogry();
    SetList();
}

// Picks the cell by the category's numeric value, so CellPrefabs has to be in the enum's order: a
// category of value 2 takes the third prefab. A value past the end, such as 5 with five prefabs,
// logs a warning and initializes nothing.
void InventoryUIController::SetCellTemplate() {
    const auto index = static_cast<size_t>(_model->CurrentCategory);
    if (index < _ui->CellPrefabs.size()) {
        _ui->ListView->Initialize(_ui->CellPrefabs[index]);
    } else {
        Log::Warning("the inventory has no cell for {}", EnumToString(_model->CurrentCategory));
    }
}

void InventoryUIController::RefreshCateogry() {
    const InventoryCategory category = _model->CurrentCategory;
    const bool equipment = category == InventoryCategory::EquipmentItem;
    ComponentEx::SetActiveSafe(_ui->PossessionRoot, equipment);
    _ui->ConvertButton->SetActive(category == InventoryCategory::CharacterSymbol);
    ComponentEx::SetActiveSafe(_ui->EmptyNotice, _model->CurrentAdapter().Base().DisplayItemCount() == 0);
    // The count and its maximum are read only for equipment, the one tab that shows
    // PossessionRoot.
    if (equipment) {
        ComponentEx::SetText(_ui->PossessionCountText, _model->ItemHasCount());
        ComponentEx::SetText(_ui->PossessionMaxCountText, _model->ItemMaxCount());
    }
    _ui->SortButton->Owner().SetActive(equipment);
    _ui->OrderAscendingSwitch->Owner().SetActive(equipment);
    // Refreshing a tab ends in list mode, which also settles which of the three convert buttons
    // are visible.
    SetInventoryMode(Mode::List);
}

void InventoryUIController::SetInventoryMode(Mode mode) {
    const InventoryCategory category = _model->CurrentCategory;
    if (mode == Mode::Exchange) {
        _ui->ChooseConvertButton->SetActive(false);
        _ui->ConvertButton->SetActive(true);
        _ui->ConvertCancelButton->SetActive(true);
        // Swapping the behaviour changes what a tap does without touching the entries or the
        // cells.
        _model->SelectedBehavior()->ChangeBehavior(std::make_shared<SelectedBehavior>());
    } else {
        _ui->ChooseConvertButton->SetActive(category == InventoryCategory::EquipmentItem ||
                                            category == InventoryCategory::CharacterSymbol);
        _ui->ConvertButton->SetActive(false);
        _ui->ConvertCancelButton->SetActive(false);
        _model->SelectedBehavior()->ChangeBehavior(
            std::make_shared<OpenDetailBehavior>(_detail, _illust, Ref<IDetailWindowEventListener>(this)));
    }
    // The selection is dropped only when the mode really changes. A refresh that goes from List to
    // List skips this, while leaving Exchange clears the marks and disables the convert button.
    if (mode != InventoryMode) {
        UnselectAll();
    }
    InventoryMode = mode;
}

void InventoryUIController::UnselectAll() {
    _model->CurrentAdapter().UnselectAll();
    // The entries' flags have changed but the cells on screen still show the old marks, so they
    // are updated too.
    _ui->ListView->UpdateEventItems();
    RefreshConvertButton();
}

void InventoryUIController::RefreshConvertButton() {
    _ui->ConvertButton->SetEnable(_model->CurrentAdapter().AnySelected());
}

void InventoryUIController::ChangeCategory(InventoryCategory category) {
    // Has to come first, because the adapter, the cell template and the buttons below are all
    // looked up by the current category. The old cells are cleared before the template is
    // replaced, and the new list is set last.
    _model->CurrentCategory = category;
    _model->CurrentAdapter().ResetList();
    _ui->ListView->Clear();
    SetCellTemplate();
    RefreshCateogry();
    SetList();
}

void InventoryUIController::OnItemSelected(int index) {
    ReusableListAdapterBase& list = _model->CurrentAdapter().Base();
    // Refuses an index that the current adapter doesn't have, for example 7 in a list of 7
    // entries, or 0 in an empty one.
    if (index < 0 || index >= list.DisplayItemCount()) {
        return;
    }
    if (_model->CurrentCategory == InventoryCategory::EquipmentItem) {
        // The equipment adapter yields EquipmentItemPtr and the other tabs ItemCommonPtr. The cast
        // has to name the exact type, or std::any_cast throws.
        std::any_cast<EquipmentItemPtr>(list.DisplayItem(index))->Select();
    } else {
        std::any_cast<ItemCommonPtr>(list.DisplayItem(index))->Select();
    }
    // Only the tapped cell is drawn again. If the list has no cell for the index, the entry keeps
    // its new state without being drawn.
    if (const Ref<ReusableListCellBase> cell = _ui->ListView->GetCell(index)) {
        cell->Show(list.DisplayItem(index));
    }
    if (_model->CurrentCategory == InventoryCategory::EquipmentItem ||
        _model->CurrentCategory == InventoryCategory::CharacterSymbol) {
        RefreshConvertButton();
    }
}

void InventoryUIController::ShowSortUI() {
    _equipmentSortUIController->Open(Bind(this, [this](bool changed) {
        // Closing the panel without a change leaves the model and the list as they are. Otherwise
        // all three settings are copied together before the list is set once.
        if (!changed) {
            return;
        }
        _model->SetSortType(_equipmentSortUIController->SortType());
        _model->SetFilterTypes(_equipmentSortUIController->FilterTypes());
        _model->SetOrderAscending(_equipmentSortUIController->IsAscending());
        _ui->OrderAscendingSwitch->SetOn(_equipmentSortUIController->IsAscending(), true);
        SetList();
    }));
}

void InventoryUIController::OnChangeOrderAscending(bool ascending) {
    _model->SetOrderAscending(ascending);
    // The sort panel has to learn of the switch too, since ShowSortUI copies its order back into
    // the model and would otherwise undo this choice.
    _equipmentSortUIController->SetAscending(ascending);
    SetList();
}

void InventoryUIController::OnConvertButtonCallBack() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    if (_model->CurrentCategory == InventoryCategory::EquipmentItem) {
        std::vector<int64_t> ids;
        // Equipment is passed by unique id, as two pieces can share an item id. Symbols, further
        // down, are passed by item id; the type of the vector picks the overload of SetForm.
        for (const EquipmentItemPtr& item : _model->Equipment()->SelectedItems()) {
            Log::Debug("Equipment[{0}]", item->UniqueId);
            ids.push_back(item->UniqueId);
        }
        if (!_detail) {
            return;
        }
        _detail->SetForm(std::move(ids));
        main->InfoWnd()->OpenStandaloneCmnWindow(Ref<ICmnWndSetter>(_detail.get()));
        // A finished equipment sale changes the count shown above the list, so the tab is
        // refreshed as well, which also returns it to list mode.
        main->InfoWnd()->OnClose = Bind(this, [this] {
            ResetList();
            RefreshCateogry();
        });
    } else if (_model->CurrentCategory == InventoryCategory::CharacterSymbol) {
        std::vector<ItemID> items;
        for (const ItemCommonPtr& item : _model->Symbols()->SelectedItems()) {
            Log::Debug("CharacterSymbol[{0}]", item->ItemID.ID());
            items.push_back(item->ItemID);
        }
        if (!_detail) {
            return;
        }
        _detail->SetForm(std::move(items));
        main->InfoWnd()->OpenStandaloneCmnWindow(Ref<ICmnWndSetter>(_detail.get()));
        // Symbols show no such count, so only the list is rebuilt and exchange mode stays on for
        // another sale.
        main->InfoWnd()->OnClose = Bind(this, &InventoryUIController::ResetList);
    }
}

void InventoryUIController::SetList() {
    ComponentEx::SetActiveSafe(_ui->EmptyNotice, _model->CurrentAdapter().Base().DisplayItemCount() == 0);
    // This pointer shares ownership of the model but points at the adapter inside it, so the
    // adapter stays alive for as long as the list or its routine holds the pointer.
    _ui->ListView->StartRoutine(
        _ui->ListView->Set(std::shared_ptr<ReusableListAdapterBase>(_model, &_model->CurrentAdapter().Base()), true));
}

void InventoryUIController::Refresh() {
    // The adapter is reset first, so that the counts and the empty notice are then read from the
    // new list.
    ResetList();
    RefreshCateogry();
}

// Rebuilds the current tab from the model without changing the mode. The convert button is
// disabled at the end, until a new tap checks the selection.
void InventoryUIController::ResetList() {
    _model->CurrentAdapter().ResetList();
    _ui->ListView->Clear();
    SetCellTemplate();
    SetList();
    _ui->ConvertButton->SetEnable(false);
}

} // namespace Tamsel::Inventory
