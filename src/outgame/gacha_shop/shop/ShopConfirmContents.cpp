/*
 * Asks how many of a product to exchange and reports the count through OnDecided. Init stores the
 * product, limits the selector to what can be paid for and is left, and shows a count of 0; from
 * then on each move of the selector runs ApplyCount, which rewrites the cost and the button's
 * state.
 */
#include "outgame/gacha_shop/shop/ShopConfirmContents.h"

#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/text/MainTexts.h"
#include "outgame/gacha_shop/shop/ShopItemNode.h"
#include "ui/windows/units/CmnLevelSelecter.h"
#include "userdata/UserData.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Shop {

DESCRIBE(ShopConfirmContents) {
    FIELDS(_needs, _node, _selector, _hasDisplay, _hasTitle, _hasNum, _btnBuy);
    OPTIONAL_FIELDS(_needFormat);
}

void ShopConfirmContents::WhenCreated() {
    _buy = ButtonEx::SetOnClick(_btnBuy, Bind(this, [this] {
                                    if (OnDecided) {
                                        OnDecided(_selector->Level());
                                    }
                                }));
    _selector->OnValueMoved = Bind(this, &ShopConfirmContents::ApplyCount);
}

int ShopConfirmContents::SelectableMax(const IShopItemParam& param, int ownedPayment) {
    // With price 30 and 100 owned, 3 are affordable; if 2 are left of a limit of 5, the result is
    // 2. A price of 0 or less gives 0 and avoids the division.
    const int affordable = param.Price() > 0 ? ownedPayment / param.Price() : 0;
    const int left = param.LimitNum() < 1 ? MostWithoutLimit : param.RemainNum();
    return std::max(0, std::min(affordable, left));
}

int ShopConfirmContents::OwnedPayment() const {
    const std::optional<ItemID> payment = _param->PriceItem();
    return payment ? MainServices::UserData()->GetHaveItemFacade(*payment) : 0;
}

void ShopConfirmContents::Init(std::shared_ptr<const IShopItemParam> param) {
    _param = std::move(param);
    _node->ShopItem(_param);
    // OwnedPayment reads _param, so the product must be stored before this.
    _selector->Init(0, SelectableMax(*_param, OwnedPayment()));
    _selector->SetLevel(0);
    using enum ItemCategory;
    const ItemCategory category = _param->ItemId().Category();
    const bool counted = category != Equipment && category != Character && category != Dress &&
                         category != GroupMachina && category != Package;
    _hasDisplay->SetActive(counted);
    _hasTitle->SetText(MainTexts::GetCommonTxt(category == Extension ? SlotTextKey : HavsTextKey));
    ApplyCount(0);
}

void ShopConfirmContents::ApplyCount(int count) {
    // With the default format, 2 at price 30 and 100 owned read "60 / 100".
    _needs->SetText(Format(_needFormat, count * _param->Price(), OwnedPayment()));
    _hasNum->SetText(Format(HaveTextFormat, MainServices::UserData()->GetHaveItemFacade(_param->ItemId())));
    _btnBuy->SetInteractable(count > 0);
}

} // namespace Tamsel::Shop
