#pragma once

#include "outgame/gacha_shop/shop/ShopItemParam.h"

namespace Tamsel::Shop {

class ShopItemNode;

/// The products of a tab, one node each, in the order given.
class ShopItemList : public Component {
    DESCRIBED(ShopItemList, Component);

public:
    void Add(std::shared_ptr<const IShopItemParam> param);
    void Clear();
    const std::vector<Ref<ShopItemNode>>& Nodes() const { return _nodes; }

    Action<std::shared_ptr<const IShopItemParam>> OnSelected;

private:
    Ref<ShopItemNode> _nodePrefab;
    Ref<Node> _content;
    std::vector<Ref<ShopItemNode>> _nodes;
    std::vector<Subscription> _clicks;
};

} // namespace Tamsel::Shop
