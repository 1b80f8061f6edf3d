// The exchange shops: which are open, what each offers and how much of it is left, and purchases paid in the tab's
// own item, within the product's limit.

#include "api/records/ShopRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/shop/ShopMasterItem.h"
#include "masterdata/table/RowSearch.h"

#include <set>

namespace Tamsel::Server {
namespace {

/// The most of one product that a single purchase may take.
constexpr int MostAtOnce = 999;

/// A tab or shop without an end is open until this many years from now, as far as the client is told.
constexpr int OpenEndYear = 2099;

// The count is in units of the product, as sent in the request, and not in items received. Shop,
// tab and product together identify what was bought, so equal product ids in two tabs have
// separate limits.
struct ShopPurchase {
    int shopId = 0;
    int tabId = 0;
    int productId = 0;
    int count = 0;
    DateTimeOffset time;
    RECORD(ShopPurchase, shopId, tabId, productId, count, time);
};

struct ShopHistory {
    std::vector<ShopPurchase> purchases;
    RECORD(ShopHistory, purchases);
};

// The start is inclusive and the end exclusive. An end that is not after the start, or that falls
// in OpenEndYear or later, counts as none.
bool IsOpen(Call& call, const ShopMaster& tab) {
    const bool hasEnd = tab.To > tab.From && tab.To.Clock().Year() < OpenEndYear;
    return call.Now() >= tab.From && (!hasEnd || call.Now() < tab.To);
}

/// The Unix time at which the tab closes; a tab without an end gives one far off, which the client does not show.
int64_t EndOf(const ShopMaster& tab) {
    // The same rule as in IsOpen. The two must stay alike, or the client is told an end at which
    // the tab does not close.
    const bool hasEnd = tab.To > tab.From && tab.To.Clock().Year() < OpenEndYear;
    return hasEnd ? tab.To.ToUnixSeconds() : DateTimeOffset::MaxValue().ToUnixSeconds();
}

/// Since when purchases count against the limit.
DateTimeOffset PeriodStart(ShopItemLimitType limit, DateTimeOffset now) {
    const DateTimeOffset today(now.Clock().Date(), now.Offset());
    switch (limit) {
    case ShopItemLimitType::Daily:
        return today;
    case ShopItemLimitType::Monthly:
        return today.AddDays(1 - now.Clock().Day());
    default:
        // Any other limit has no period and counts every purchase on record.
        return DateTimeOffset::MinValue();
    }
}

// For goods without a limit the 0 does not mean sold out, so Buy looks at the limit type before it
// compares. For others, a limit of 10 with purchases of 3 and 4 in the period leaves 3.
int Remaining(Call& call, const ShopItemMaster& goods) {
    if (goods.LimitType == ShopItemLimitType::Infinit) {
        return 0;
    }
    const DateTimeOffset since = PeriodStart(goods.LimitType, call.Now());
    int bought = 0;
    for (const ShopPurchase& purchase : call.Mine<ShopHistory>().purchases) {
        if (purchase.shopId == goods.ShopId && purchase.tabId == goods.TabId && purchase.productId == goods.ProductId &&
            purchase.time >= since) {
            bought += purchase.count;
        }
    }
    return std::max(0, goods.LimitNum - bought);
}

ShopResponseProductData ProductOf(Call& call, const ShopMaster& tab, const ShopItemMaster& goods) {
    return {goods.TabId, goods.ProductId, Remaining(call, goods), EndOf(tab)};
}

// A shop has a row for each tab but is listed once, with the end of its first open tab in table
// order. The time is tested before the id is inserted, so a closed tab does not use up the shop's
// one entry.
std::vector<ShopInfo> ListShops(Call& call) {
    std::vector<ShopInfo> shops;
    std::set<int> listed;
    for (const Row<ShopMaster>& tab : call.Rules().ShopItems->Shop) {
        if (IsOpen(call, *tab) && listed.insert(tab->ShopId).second) {
            shops.push_back({tab->ShopId, EndOf(*tab)});
        }
    }
    return shops;
}

ShopResponse ListProducts(Call& call) {
    const int shopId = call.Segment();
    const ShopMasterItem& shops = *call.Rules().ShopItems;
    ShopResponse answer;
    answer.ShopId = shopId;
    answer.Prodacts = std::vector<ShopResponseProductData>{};
    for (const Row<ShopItemMaster>& goods : shops.ShopItems) {
        // Goods whose tab has no row are passed over, as are those of a closed tab.
        const Row<ShopMaster> tab = shops.GetShop(goods->ShopId, goods->TabId);
        if (goods->ShopId == shopId && tab && IsOpen(call, *tab)) {
            answer.Prodacts.push_back(ProductOf(call, *tab, *goods));
        }
    }
    return answer;
}

// Everything is checked before the charge: the tab exists and is open, the product belongs to it,
// and the number is within the bounds and the limit. The history is written last.
ShopBuyResponse Buy(Call& call, const ShopBuyRequest& request) {
    const ShopMasterItem& shops = *call.Rules().ShopItems;
    const Row<ShopMaster> tab = Require(shops.GetShop(request.ShopId, request.TabId), ResultCode::BadRequest);
    Require(IsOpen(call, *tab), ResultCode::ShopNotAvailable);
    const Row<ShopItemMaster> goods = Require(
        FirstRow(shops.GetShopItems(request.ShopId, request.TabId), &ShopItemMaster::ProductId, request.ProductId),
        ResultCode::BadRequest);
    // A number of zero or less must not get through: it would turn the price and the count below
    // into nothing or into negative amounts.
    Require(request.Num > 0 && request.Num <= MostAtOnce, ResultCode::BadRequest);
    if (goods->LimitType != ShopItemLimitType::Infinit) {
        Require(request.Num <= Remaining(call, *goods), ResultCode::YouCannotBuyAnyMore);
    }

    Player player(call);
    player.Charge({tab->PaymentItemCategory, tab->PaymentItemId}, goods->Price * request.Num);
    const ItemID bought(goods->ItemCategory, goods->ItemId);
    // One unit may hold several items: 3 units of 5 items give 15, while only 3 count against the
    // limit.
    const int count = goods->ItemNum * request.Num;
    ShopBuyResponse answer;
    // Equipment beyond the player's capacity waits in the gift box.
    const int room =
        bought.Category() == ItemCategory::Equipment
            ? std::max(0, player.Profile().equipItemLimit - static_cast<int>(player.Owned().equipment.size()))
            : count;
    // With a capacity of 100 and 97 pieces owned there is room for 3, so of 5 bought 3 are granted
    // and 2 sent as a gift. The clamp to 0 above covers a player who is already over the capacity.
    if (const int kept = std::min(count, room); kept > 0) {
        player.Grant(bought, kept);
    }
    if (count > room) {
        GiftBox::Of(call).Send(call, {bought, count - room}, "From the shop.", GiftBox::Keeping::Forever);
        answer.SendGift = true;
    }
    // Must come before ProductOf is called below, so that the number left in the answer already
    // takes this purchase into account.
    call.Mine<ShopHistory>().purchases.push_back(
        {request.ShopId, request.TabId, request.ProductId, request.Num, call.Now()});

    const Changes& changed = player.Changed();
    // The full count, including what went to the gift box; the lists after it hold only what
    // changed in the player's possession.
    answer.Buys = std::vector<UserItemDataResponse>{{bought, count}};
    answer.Items = changed.items;
    answer.PCs = changed.characters;
    answer.Equips = changed.equipment;
    answer.GroupMachinas = changed.machinas;
    answer.Dresses = changed.dresses;
    answer.EquipItemLimit = player.Profile().equipItemLimit;
    answer.ChangeProduct = std::make_shared<ShopResponseProductData>(ProductOf(call, *tab, *goods));
    return answer;
}

const Routes routes = {
    Get(EndPoint::GetShopList, &ListShops),
    Get(EndPoint::GetShopProductList, &ListProducts),
    Post(EndPoint::ShopBuy, &Buy),
};

} // namespace
} // namespace Tamsel::Server
