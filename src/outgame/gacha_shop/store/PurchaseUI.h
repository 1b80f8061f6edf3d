#pragma once

#include "outgame/gacha_shop/store/PurchaseItem.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class CommonInfoWindow;
} // namespace Tamsel

namespace Tamsel::Shop {

class BuyConfirmContents;
class ItemCell;
class PurchaseReady;

/// The store of the paid gems: the player's balance, the products on offer, and a purchase through the platform's
/// store with its confirmation, age check and result. Its opener destroys it when it reports closing.
class PurchaseUI : public Component {
    DESCRIBED(PurchaseUI, Component);

public:
    static constexpr char AnimationState_Open[] = "Open";
    static constexpr char AnimationState_Close[] = "Close";

    void Open(Action<> onClosed);
    void Close();
    /// After a result or a failure: the products and cells again.
    void Reopen();

    /// The cells shown, in their order.
    const std::vector<Ref<ItemCell>>& Cells() const { return _cells; }

    /// Builds the message of the result dialog.
    static std::string BuyResultMessage(const PurchaseItem& item);
    static std::string GetItemName(ItemCategory category, int itemId);

private:
    void WhenCreated() override;

    Routine Opening(bool trigger);
    Routine GetProducts(Action<bool, std::vector<PurchaseItem>> onResult);
    Routine CreateCells(std::vector<PurchaseItem> items);
    void RemoveCells();
    void OnClickItem(const PurchaseItem& item);
    Routine BuyCoroutine(PurchaseItem item);
    Routine AskBuyConfirm(PurchaseItem item, Action<bool> onClosed);
    void ShowBuyResult(const PurchaseItem& item);
    void ShowDialogOK(std::string title, std::string message, Action<> onClose);
    void RefreshUI();

    Ref<Button> _background;
    Ref<Button> _closeButton;
    Ref<Button> _lawButton1;
    Ref<Button> _lawButton2;
    Ref<Text> _totalGem;
    Ref<Text> _paidGem;
    Ref<Text> _freeGem;
    Ref<ScrollView> _scroll;
    Ref<ItemCell> _itemCellPrefab;
    Ref<AnimatorCtrl> _animator;
    float _itemCellActivateDuration = 0.3F;
    Ref<CommonInfoWindow> _commonInfoWindow;
    Ref<BuyConfirmContents> _confirmPrefab;
    std::vector<Ref<ItemCell>> _cells;
    std::shared_ptr<PurchaseReady> _ready;
    RoutineHandle _opening;
    std::vector<Subscription> _clicks;
    Action<> OnClosed;
};

} // namespace Tamsel::Shop
