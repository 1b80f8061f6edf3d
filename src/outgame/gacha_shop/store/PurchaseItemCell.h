#pragma once

#include "masterdata/icons/ItemIconCtrl.h"
#include "outgame/gacha_shop/store/PurchaseItem.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Tamsel::Shop {

/// One product of the store: its picture, name, price, badge and how many are left; a limited one with none left
/// shows that it is sold out and cannot be tapped.
class ItemCell : public Component {
    DESCRIBED(ItemCell, Component);

public:
    /// Starts hidden; Activate fades it in.
    void Set(const PurchaseItem& item, Action<const PurchaseItem&> onClick);
    void Activate(float seconds);
    const PurchaseItem& Item() const { return _item; }

private:
    void WhenDestroyed() override;

    Ref<CanvasGroup> _canvasGroup;
    ItemIconCtrl _productIconCtrl;
    Ref<Text> _name;
    Ref<Text> _price;
    Ref<Node> _recommendedRoot;
    Ref<Text> _recommendedText;
    Ref<Text> _remainingNum;
    Ref<Button> _button;
    PurchaseItem _item;
    Subscription _click;
    Subscription _refused;
};

/// The question before a purchase: the product's picture and caption, and whether to buy it.
class BuyConfirmContents : public Component {
    DESCRIBED(BuyConfirmContents, Component);

public:
    /// onClose hears true for the decide button and false for the cancel button.
    void Show(const PurchaseItem& item, Action<bool> onClose);

private:
    void WhenDestroyed() override;

    ItemIconCtrl _productIconCtrl;
    Ref<Text> _productNameText;
    Ref<Text> _productCaptionText;
    Ref<Text> _confirmText;
    Ref<Button> _decideButton;
    Ref<Button> _cancelutton;
    Subscription _decide;
    Subscription _cancel;
};

} // namespace Tamsel::Shop
