#pragma once

#include "outgame/gacha_shop/shop/ShopItemParam.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class CmnLevelSelecter;
} // namespace Tamsel

namespace Tamsel::Shop {

class ShopItemNode;

/// The question before an exchange: the product, how many of it, what that costs and what the player has.
class ShopConfirmContents : public Component {
    DESCRIBED(ShopConfirmContents, Component);

public:
    static constexpr char HavsTextKey[] = "Haves";
    static constexpr char SlotTextKey[] = "SlotNums";
    static constexpr char RiseNumTextKey[] = "RiseNumText";
    static constexpr char HaveTextFormat[] = "{0}";
    static constexpr int MostWithoutLimit = 999;

    void Init(std::shared_ptr<const IShopItemParam> param);

    /// As many as the payment items allow, and no more than are left.
    static int SelectableMax(const IShopItemParam& param, int ownedPayment);

    /// Hears the count that is to be bought.
    Action<int> OnDecided;
    const std::shared_ptr<const IShopItemParam>& Param() const { return _param; }

private:
    void WhenCreated() override;
    void ApplyCount(int count);
    int OwnedPayment() const;

    Ref<Text> _needs;
    Ref<ShopItemNode> _node;
    Ref<CmnLevelSelecter> _selector;
    std::string _needFormat = "{0} / {1}";
    Ref<Node> _hasDisplay;
    Ref<Text> _hasTitle;
    Ref<Text> _hasNum;
    Ref<Button> _btnBuy;
    std::shared_ptr<const IShopItemParam> _param;
    Subscription _buy;
};

} // namespace Tamsel::Shop
