#pragma once

#include "masterdata/icons/IItemIconRequestItem.h"
#include "outgame/equipment/list/EquipItemListCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/Marks.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
struct UserCharacter;
struct UserEquipItem;
} // namespace Tamsel

namespace Tamsel::Equip {

class EquipDetailPlate;

/// A list of the player's equipment that browses, or picks up to ten pieces and sells them in one request after a
/// question. By default a worn piece cannot be picked, and the list itself refuses locked ones.
class EquipListUI : public AnimatorCtrl {
    DESCRIBED(EquipListUI, AnimatorCtrl);

public:
    using Mode = EquipListMode;
    using Pack = EquipIcon::Pack;

    bool Lock() const { return static_cast<bool>(NetworkThread); }
    Mode ListMode() const { return _listMode; }
    void SetListMode(Mode mode);
    /// How many pieces may be picked now: none while browsing.
    int ItemChoice() const { return _listMode == Mode::Sell ? _selectLimit : 0; }
    const std::vector<std::shared_ptr<UserEquipItem>>& SelectedEquips() const { return _selectedEquips; }

    void Init();
    void Open();
    void Reload();
    void FadeOut();
    /// Closes the panel and its list at once. (The animator's own Dispose runs at the end of every play.)
    void DisposePanel();
    void EnableListener(bool enable);

    bool OnEquipItemSelected(const Pack& pack);
    void OnLockedEquip(const Pack& pack);
    void SwapMode();
    /// The answer to "sell what is picked?".
    void OnSellerResult(bool yes);
    Routine ProcNetworkEquipSell(std::vector<std::shared_ptr<UserEquipItem>> records);
    void ClearSelected() { _selectedEquips.clear(); }
    void CloseSellWindow() { _selectedEquips.clear(); }

    const Ref<EquipItemListCtrl>& List() const { return _list; }
    RoutineHandle NetworkThread;

protected:
    void WhenCreated() override;

private:
    Routine OpenRoutine();
    Routine FadeOutRoutine();
    void StopSale();
    void ShowSellButtons();

    Ref<EquipItemListCtrl> _list;
    UIButtonCtrl _SellBtn;
    int _selectLimit = 10;
    bool _excludeEquipedItem = true;
    /// The answer to the sale: shown while picking.
    UIButtonCtrl _sellDecide;
    UIButtonCtrl _sellCancel;

    Mode _listMode = Mode::List;
    std::vector<std::shared_ptr<UserEquipItem>> _selectedEquips;
};

/// The older change panel: what is worn on the left, the tapped piece on the right with what it would change, and a
/// button that reports the tapped piece's unique id.
class EquipUI : public AnimatorCtrl {
    DESCRIBED(EquipUI, AnimatorCtrl);

public:
    using Pack = EquipIcon::Pack;

    /// It starts no request itself.
    bool Lock() const { return static_cast<bool>(NetworkThread); }
    /// With the worn piece, or null.
    void Init(const Pack& worn);
    void Open();
    void Reload();
    void FadeOut();
    /// Closes the panel and its list at once. (The animator's own Dispose runs at the end of every play.)
    void DisposePanel();
    void EnableListener(bool enable);

    bool OnEquipItemSelected(const Pack& pack);
    void OnPageChanged();
    void OnDecide() { OnResult(SelectedEquipItemId); }

    const Ref<EquipItemListCtrl>& List() const { return _list; }

    /// With the tapped piece's unique id; 0 when none is tapped.
    Event<int64_t> OnResult;
    int64_t SelectedEquipItemId = 0;
    RoutineHandle NetworkThread;

protected:
    void WhenCreated() override;

private:
    Routine OpenRoutine();
    Routine FadeOutRoutine();

    Ref<EquipDetailPlate> _right;
    Ref<EquipDetailPlate> _left;
    Ref<EquipItemListCtrl> _list;
    UIButtonCtrl _decideBtn;
    Subscription _pageChanges;
};

/// One slot of a character's equipment: the piece with its rarity and level, or a lock when the slot is closed.
class EquipSlot : public Component, public IItemIconRequestItem {
    DESCRIBED(EquipSlot, Component);

public:
    using Pack = EquipIcon::Pack;

    /// The objects shown while the slot is locked, and those shown while it is open.
    struct ActiveSwitch {
        std::vector<Ref<Node>> Loked;
        std::vector<Ref<Node>> UnLoked;

        RECORD(ActiveSwitch, Loked, UnLoked);
    };

    void SetIcon(std::shared_ptr<const Sprite> sprite) override;
    /// The piece's item as it was when the slot took it: the shared list may bind the pack to another piece later,
    /// and the picture is handed back under the item it was asked for.
    std::optional<Tamsel::ItemID> ItemID() const override { return _item; }
    bool ValidIcon() const { return Info != nullptr; }

    void SetUp(bool opened);
    /// A locked slot keeps what it had.
    void Reset(Pack pack);
    void ReUpdate();
    void SendEvent(EquipUITapEvent kind);

    /// The touches of the slot; pressing and releasing only while it holds a piece.
    Function<bool(EquipUITapEvent, Pack)> OnEventCallBack;
    Pack Info;
    bool Locked = false;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Ref<Image> _icon;
    UIRarityCtrl _rare;
    Ref<Text> _level;
    Ref<Text> _lockText;
    Ref<Image> _tapArea;
    ActiveSwitch _lockSqitch;
    Ref<Node> _disp;
    EventTriggerCtrl TrCtrl;
    std::optional<Tamsel::ItemID> _item;
};

/// The slot row of a character. Characters have one slot.
class EquipSlotsCtrl : public Component {
    DESCRIBED(EquipSlotsCtrl, Component);

public:
    using Pack = EquipIcon::Pack;

    void Init(EquipItemInfoList* list);
    /// Opens the slots that the character has and locks the others.
    void SetUp(const UserCharacter& character);
    /// Shows what the character wears in each slot.
    void Reset(const UserCharacter& character);
    void SetEquip(int slotId, Pack pack);

    const std::vector<Ref<EquipSlot>>& Slots() const { return _slots; }
    EquipItemInfoList* EItemList() const;

    /// The touches of a slot, with its number.
    Function<bool(EquipUITapEvent, Pack, int)> OnEventCallBack;

protected:
    void WhenCreated() override;

private:
    Ref<EquipSlot> _slotPrefab;
    Ref<Node> _anchor;

    EquipItemInfoList* _list = nullptr;
    Ref<Component> _listHolder;
    std::vector<Ref<EquipSlot>> _slots;
};

} // namespace Tamsel::Equip
