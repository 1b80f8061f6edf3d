/*
 * Shows one product in a list node. ShopItem copies the product's values into the texts and
 * images, leaves the end date and the exchange limit to their own setters, and plays the state
 * that fits the kind of limit. The item icon is made on first use and reused until the node is
 * disabled.
 */
#include "outgame/gacha_shop/shop/ShopItemNode.h"

#include "app/main/GameMainManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/items/UIItemIcon.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Shop {

namespace {
constexpr int DaysInYear = 365;
} // namespace

DESCRIBE(ShopItemNode) {
    FIELDS(_name, _caption, _limited, _remain, _pickUpRemain, _pickUp, _iconAnchor, _priceIcon, _priceNum, _blind);
    type.States({"Normal", "Daily", "Manthly"});
}

void ShopItemNode::ShopItem(const std::shared_ptr<const IShopItemParam>& param) {
    _param = param;
    _name->SetText(param->Name());
    _caption->SetText(param->Caption());
    SetLimitTime(param->LimitUnixTime());
    SetExchangeLimit(param->RemainNum(), param->LimitNum());
    _priceIcon->SetSprite(param->PriceImage());
    _priceNum->SetText(std::to_string(param->Price()));
    if (!_icon) {
        _icon = Home::HomeCommon::MakeCommonUIItemIcon(_iconAnchor);
    }
    _icon->SetItemID(param->ItemId());
    _icon->SetNum(param->ItemNum());
    _pickUp->SetActive(param->PickUp());
    switch (param->RemainType()) {
    case ShopItemLimitType::Daily:
        // The names given to Play are those declared in States above, so both must change
        // together.
        Play("Daily");
        break;
    case ShopItemLimitType::Monthly:
        Play("Manthly");
        break;
    default:
        Play("Normal");
        break;
    }
}

void ShopItemNode::SetLimitTime(int64_t unixTime) {
    const DateTime end = DateTime::FromUnixSeconds(unixTime);
    // An end 30 days ahead is shown as a date and one 400 days ahead as no limit; an end already
    // past also shows its date.
    if (end < GameMainManager::GetDeviceDateTime().AddDays(DaysInYear)) {
        _limited->SetText(end.ToString(GameMainManager::GetCommonTxt("LimitTimeFormat")));
    } else {
        _limited->SetText(GameMainManager::GetCommonTxt("GiftLimitNone"));
    }
}

void ShopItemNode::SetExchangeLimit(int remain, int limit) {
    // A limit below 1 means unlimited, so the cover stays off whatever remain says. Otherwise 2
    // left of 5 reads "2/5" in the pick-up text, and 0 left turns the cover on.
    if (limit < 1) {
        const std::string unlimited = GameMainManager::GetCommonTxt("Unlimited");
        _pickUpRemain->SetText(unlimited);
        _remain->SetText(unlimited);
        _blind->SetActive(false);
        return;
    }
    _pickUpRemain->SetText(Format(RemainFormat, remain, limit));
    _remain->SetText(Format(GameMainManager::GetCommonTxt("Fraction"), remain, limit));
    _blind->SetActive(remain < 1);
}

// Enabling the node again does not bring the icon back; the next ShopItem makes a new one.
void ShopItemNode::WhenDisabled() {
    AnimatorCtrl::WhenDisabled();
    if (_icon) {
        _icon->Dispose();
        ComponentEx::DestroyNode(_icon);
        _icon = nullptr;
    }
}

} // namespace Tamsel::Shop
