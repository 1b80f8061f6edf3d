/*
 * Builds one clickable node per product and reports the chosen product through OnSelected. Nodes
 * and click subscriptions are kept in step only by Clear, which drops both.
 */
#include "outgame/gacha_shop/shop/ShopItemList.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "outgame/gacha_shop/shop/ShopItemNode.h"
#include "util/input/ButtonEx.h"

namespace Tamsel::Shop {

DESCRIBE(ShopItemList) {
    FIELDS(_nodePrefab, _content);
}

void ShopItemList::Add(std::shared_ptr<const IShopItemParam> param) {
    const Ref<ShopItemNode> node = Instantiate(_nodePrefab, _content);
    node->Owner().SetActive(true);
    node->ShopItem(param);
    _nodes.push_back(node);
    if (const Ref<Button> button = node->Owner().GetComponent<Button>()) {
        // The handler holds its own shared pointer to the product, so the caller need not keep it.
        _clicks.push_back(ButtonEx::SetOnClick(button, Bind(this, [this, param] {
                                                   if (OnSelected) {
                                                       OnSelected(param);
                                                   }
                                               })));
    }
}

void ShopItemList::Clear() {
    _clicks.clear();
    // The member list is emptied before the loop, and nodes that are already gone are skipped.
    for (const Ref<ShopItemNode>& node : std::exchange(_nodes, {})) {
        if (node) {
            node->Owner().SetActive(false);
            Destroy(node->Owner());
        }
    }
}

} // namespace Tamsel::Shop
