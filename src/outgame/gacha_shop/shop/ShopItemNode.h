#pragma once

#include "outgame/gacha_shop/shop/ShopItemParam.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Shop {

/// One product: its item, price, limit and end, with a cover once it is sold out.
class ShopItemNode : public AnimatorCtrl {
    DESCRIBED(ShopItemNode, AnimatorCtrl);

public:
    static constexpr char RemainFormat[] = "{0}/{1}";

    void ShopItem(const std::shared_ptr<const IShopItemParam>& param);
    const std::shared_ptr<const IShopItemParam>& Param() const { return _param; }

    /// The end date within a year, or that there is none.
    void SetLimitTime(int64_t unixTime);
    void SetExchangeLimit(int remain, int limit);

private:
    void WhenDisabled() override;

    Ref<Text> _name;
    Ref<Text> _caption;
    Ref<Text> _limited;
    Ref<Text> _remain;
    Ref<Text> _pickUpRemain;
    Ref<Node> _pickUp;
    Ref<Node> _iconAnchor;
    Ref<Image> _priceIcon;
    Ref<Text> _priceNum;
    Ref<Node> _blind;
    Ref<UIItemIcon> _icon;
    std::shared_ptr<const IShopItemParam> _param;
};

} // namespace Tamsel::Shop
