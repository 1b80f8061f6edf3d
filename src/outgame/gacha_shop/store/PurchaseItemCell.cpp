/*
 * Fills the cell of one store product and the question asked before buying it. ItemCell::Set
 * leaves the cell transparent until Activate fades it in, and a tap passes the stored product to
 * the caller's callback. BuyConfirmContents only reports the answer and leaves closing to its
 * callback. Both take an item icon with Show and give it back in WhenDestroyed.
 */
#include "outgame/gacha_shop/store/PurchaseItemCell.h"

#include "engine/animation/Tween.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "ui/buttons/Refusal.h"
#include "util/extensions/EnumEx.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Shop {
namespace {

constexpr char SoldOut[] = "Sold out";

} // namespace

DESCRIBE(ItemCell) {
    FIELDS(_canvasGroup, _productIconCtrl, _name, _price, _recommendedRoot, _recommendedText, _remainingNum, _button);
}

void ItemCell::Set(const PurchaseItem& item, Action<const PurchaseItem&> onClick) {
    // The click handler passes this copy, so the caller's item may be gone by then.
    _item = item;
    _productIconCtrl.Show(item.IconItemID);
    ItemIconDistributor::Apply();
    _canvasGroup->SetAlpha(0);
    _name->SetText(item.Name());
    // An Infinite product with RemainNum 0 stays on sale. A limited one with 0 is sold out, and a
    // limited one with 3 shows its price and "残り3個", 3 left.
    const bool limited = item.LimitType() != StoreItemLimitType::Infinite;
    // A limited product with none left cannot be bought: its button says so and turns a tap away.
    const bool soldOut = limited && item.RemainingNum() <= 0;
    _price->SetText(soldOut ? std::string(SoldOut) : Format("{0}", item.Price));
    _button->SetInteractable(!soldOut);
    // An empty onClick is allowed; a tap then does nothing.
    _click = ButtonEx::SetOnClick(_button, Bind(this, [this, onClick] {
                                      if (onClick) {
                                          onClick(_item);
                                      }
                                  }));
    _refused = Refusal::SoundWhenLocked(_button);
    const bool recommended = item.RecommendType() != RecommendType::None;
    _recommendedRoot->SetActive(recommended);
    if (recommended) {
        _recommendedText->SetText(EnumEx::GetValue<std::string>(item.RecommendType(), "Name"));
    }
    _remainingNum->Owner().SetActive(limited);
    if (limited) {
        _remainingNum->SetText(Format("残り{0}個", item.RemainingNum()));
    }
}

void ItemCell::Activate(float seconds) {
    Tween::Value(Owner(), 0, 1, seconds, Bind(_canvasGroup, &CanvasGroup::SetAlpha));
}

void ItemCell::WhenDestroyed() {
    ItemIconDistributor::Unuse(_productIconCtrl);
}

DESCRIBE(BuyConfirmContents) {
    FIELDS(_productIconCtrl, _productNameText, _productCaptionText, _confirmText, _decideButton, _cancelutton);
}

void BuyConfirmContents::Show(const PurchaseItem& item, Action<bool> onClose) {
    _productIconCtrl.Show(item.IconItemID);
    ItemIconDistributor::Apply();
    // The question below carries the name, so its own text stays hidden.
    _productNameText->Owner().SetActive(false);
    _productCaptionText->SetText(item.Caption());
    _confirmText->SetText(Format("{0}を購入しますか？", item.Name()));
    // onClose must be callable: unlike the handler in ItemCell::Set, these two call it without a
    // check.
    _decide = ButtonEx::SetOnClick(_decideButton, [onClose] { onClose(true); });
    _cancel = ButtonEx::SetOnClick(_cancelutton, [onClose] { onClose(false); });
}

void BuyConfirmContents::WhenDestroyed() {
    ItemIconDistributor::Unuse(_productIconCtrl);
}

} // namespace Tamsel::Shop
