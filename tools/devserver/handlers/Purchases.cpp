// The books of the paid store: what is on offer, tickets, and crediting each transaction once.

#include "devserver/core/Backend.h"
#include "devserver/core/Credentials.h"
#include "devserver/core/Routes.h"
#include "devserver/state/GiftBox.h"
#include "devserver/state/Inventory.h"
#include "devserver/state/Player.h"
#include "engine/core/Log.h"
#include "framework/http/ErrorResult.h"
#include "framework/purchase/PurchaseSettings.h"
#include "framework/purchase/PurchaseTickets.h"
#include "framework/purchase/PurchaseTypes.h"
#include "masterdata/dto/ExtraProductInfo.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "platform/store/Receipt.h"

namespace Tamsel::Server {
namespace {

using namespace KestroFW;
using Platform::Store::Receipt;

// Opened by OpenTicket and kept until Finish, Paid or Cancel removes it. Nothing stops a player
// from holding several for the same product, so the id is what tells them apart.
struct Ticket {
    std::string id;
    int productId = 0;
    RECORD(Ticket, id, productId);
};

// One credited transaction, written by Credit alone. Purchase limits and appearance conditions are
// both counted from these rows, so dropping old ones would give back limits already used and hide
// products that depend on an earlier purchase.
struct Sale {
    int productId = 0;
    DateTimeOffset time;
    RECORD(Sale, productId, time);
};

struct StoreAccount {
    std::vector<Ticket> openTickets;
    std::vector<Sale> sales;
    RECORD(StoreAccount, openTickets, sales);
};

/// Over all players, so that a receipt cannot be used again by another.
struct CreditedTransactions {
    // Grows by one for each credited transaction. Credit searches the whole list before it grants
    // anything.
    std::vector<std::string> ids;
    RECORD(CreditedTransactions, ids);
};

// A product and what it gives are separate rows joined by ProductId. A product without a goods row
// is refused, and because ListProducts asks for every product, a single missing row refuses the
// whole listing.
Row<StoreItemMaster> GoodsOf(Call& call, int productId) {
    return Require(FirstRow(call.Rules().ServerItem->StoreItemMaster, &StoreItemMaster::ProductId, productId),
                   ResultCode::PurchaseNotAvailable);
}

/// Since when purchases count against a limit. Weeks begin on Monday.
DateTimeOffset PeriodStart(StoreItemLimitType limit, DateTimeOffset now) {
    constexpr int Week = 7;
    // Midnight is taken in the offset of the given time, so limits turn over at that offset's
    // midnight and not at that of UTC.
    const DateTimeOffset today(now.Clock().Date(), now.Offset());
    switch (limit) {
    case StoreItemLimitType::Daily:
        return today;
    case StoreItemLimitType::Weekly:
        // Weekdays count from Sunday as 0, so this gives the days since Monday: Wednesday is (3 +
        // 6) % 7 = 2 days back, Monday 0 and Sunday 6.
        return today.AddDays(-((static_cast<int>(now.Clock().Weekday()) + Week - 1) % Week));
    case StoreItemLimitType::Monthly:
        // On the 17th this goes back 16 days, to the 1st.
        return today.AddDays(1 - now.Clock().Day());
    default:
        // Without a period, every sale on record counts.
        return DateTimeOffset::MinValue();
    }
}

// The start is inclusive: a sale at exactly midnight counts in the new period.
int SalesSince(Call& call, int productId, DateTimeOffset start) {
    return static_cast<int>(std::ranges::count_if(call.Mine<StoreAccount>().sales, [&](const Sale& sale) {
        return sale.productId == productId && sale.time >= start;
    }));
}

int Remaining(Call& call, const StoreItemMaster& goods) {
    // With a limit of 3 and 2 sales in the period, 1 is left; more sales than the limit still give
    // 0. The limit type is not looked at for Infinite, so a caller must test that before it reads
    // 0 as sold out.
    return std::max(0, goods.LimitNum - SalesSince(call, goods.ProductId, PeriodStart(goods.LimitType, call.Now())));
}

/// The packer ends a period that is left open in the last year of the century.
bool HasEnd(const StoreProductMaster& product) {
    constexpr int OpenEndYear = 2099;
    // A period whose end is not after its start counts as open too, so an unset or reversed end
    // does not close the product.
    return product.To > product.From && product.To.Clock().Year() < OpenEndYear;
}

bool IsOnOffer(Call& call, const StoreProductMaster& product) {
    const Row<StoreItemMaster> goods = GoodsOf(call, product.ProductId);
    // Three conditions must hold together: the time lies in the period, from From inclusive to To
    // exclusive; the limit leaves something, unless it is Infinite; and, for goods with an
    // AppearType, the product whose id is in AppearValue has been bought at least once, at
    // whatever time.
    return call.Now() >= product.From && (!HasEnd(product) || call.Now() < product.To) &&
           (goods->LimitType == StoreItemLimitType::Infinite || Remaining(call, *goods) > 0) &&
           (goods->AppearType == StoreItemAppearType::None || SalesSince(call, goods->AppearValue, {}) > 0);
}

// Products that are not on offer are listed too, so that the store still delivers their pending transactions.
ProductInfos ListProducts(Call& call) {
    ProductInfos answer;
    for (const Row<StoreProductMaster>& product : call.Rules().ServerItem->StoreProductMaster) {
        const Row<StoreItemMaster> goods = GoodsOf(call, product->ProductId);
        // Zero stands both for a product without an end and, after the clamp below, for one whose
        // end has passed. The on-offer flag tells the two apart.
        const int64_t secondsLeft = HasEnd(*product) ? product->To.ToUnixSeconds() - call.Now().ToUnixSeconds() : 0;
        const ExtraProductInfo info{std::make_shared<StoreItemMaster>(*goods), product->Name, product->Caption,
                                    Remaining(call, *goods), std::max<int64_t>(0, secondsLeft)};
        answer.productInfos.push_back({std::to_string(product->ProductId), product->PlatformProductId,
                                       IsOnOffer(call, *product), Json::Write(info)});
    }
    return answer;
}

Reply OpenTicket(Call& call) {
    // The body is the bare product id as text. One that does not parse is refused just like a
    // product that is not on offer.
    const int productId = *Require(TryParse<int>(call.Request().body), ResultCode::PurchaseNotAvailable);
    const auto product =
        FirstRow(call.Rules().ServerItem->StoreProductMaster, &StoreProductMaster::ProductId, productId);
    Require(product && IsOnOffer(call, *product), ResultCode::PurchaseNotAvailable);
    // The reply is the ticket's id alone, which the client sends back in Finish or Cancel.
    return Reply::Text(call.Mine<StoreAccount>().openTickets.emplace_back(NewSecret(), productId).id);
}

/// The set of a passport that comes with it when it is bought; the others come day by day.
constexpr int ImmediateSet = 1;

// An item id without a passport row sends nothing and is no error. Otherwise each item of the
// immediate set goes to the gift box, multiplied by the number bought: 50 of an item with a count
// of 2 arrive as 100.
void SendPassportGifts(Call& call, int passportItemId, int count) {
    const auto items = call.Rules().ItemsItem;
    const auto passport = FirstRow(items->ItemPassportMaster, &ItemPassportMaster::ItemId, passportItemId);
    if (!passport) {
        return;
    }
    for (const auto& part :
         RowsWhere(items->ItemPassportSetMaster, &ItemPassportSetMaster::PassportId, passport->PassportId)) {
        if (part->SetId == ImmediateSet) {
            GiftBox::Of(call).Send(call, {{part->ItemCategory, part->ItemId}, part->ItemNum * count},
                                   passport->GiftCaption, GiftBox::Keeping::Forever);
        }
    }
}

/// Gives the id of the product. What has been paid for is credited even if it is no longer on offer.
int Credit(Call& call, const std::string& receiptText) {
    // The checks run before any change: a transaction id, then the signature, then whether the id
    // was credited before, then the product and its goods. Only after these is the transaction
    // recorded and the player given anything.
    Receipt receipt;
    ReadBody(receiptText, TypeOf<Receipt>(), &receipt);
    Require(!receipt.transactionId.empty(), ResultCode::PurchaseReceiptEmpty);
    // As a real store's server would, only a receipt that the store signed is credited.
    if (!Platform::Store::IsSigned(receipt, call.GetBackend().credentials.storeKey)) {
        Engine::Log::Warning("development server: player {} sent a receipt that the store did not sign, for {} ({})",
                             call.PlayerId(), receipt.storeProductId, receipt.transactionId);
        throw Refusal(static_cast<int>(ResultCode::PurchaseFailed), "the receipt does not bear the store's signature");
    }
    std::vector<std::string>& credited = call.Shared<CreditedTransactions>().ids;
    // The refusal has a code of its own, AlreadyPurchase, so a repeated transaction can be told
    // from a failed one.
    if (std::ranges::count(credited, receipt.transactionId) > 0) {
        throw Refusal(ErrorResult::AlreadyPurchase, "this transaction has been credited");
    }
    // The receipt names the product by the store's id; from here on the product's own ProductId is
    // used, which tickets and sales are kept by.
    const auto product = Require(FirstRow(call.Rules().ServerItem->StoreProductMaster,
                                          &StoreProductMaster::PlatformProductId, receipt.storeProductId),
                                 ResultCode::PurchaseFailed);
    const Row<StoreItemMaster> goods = GoodsOf(call, product->ProductId);
    credited.push_back(receipt.transactionId);
    // The sale is what makes the purchase count against the limit and unlocks products that wait
    // for this one.
    call.Mine<StoreAccount>().sales.push_back({product->ProductId, call.Now()});
    Player player(call);
    player.Grant(ItemID::Gem(GemCategory::Compensation), goods->CompensationNum);
    // Goods may consist of gems alone: the gems above are granted in each case, the item only when
    // its number is positive.
    if (goods->ItemNum > 0) {
        player.Grant({goods->ItemCategory, goods->ItemId}, goods->ItemNum);
        if (goods->ItemCategory == ItemCategory::Passport) {
            SendPassportGifts(call, goods->ItemId, goods->ItemNum);
        }
    }
    return product->ProductId;
}

// Ends a purchase that was begun with a ticket. The ticket must match by both id and product, so
// one opened for a cheaper product does not fit another's receipt.
void Finish(Call& call, const OpenPurchaseTicket& request) {
    const int productId = Credit(call, request.data);
    const auto isItsTicket = [&](const Ticket& ticket) {
        return ticket.id == request.ticketId && ticket.productId == productId;
    };
    Require(std::erase_if(call.Mine<StoreAccount>().openTickets, isItsTicket) > 0, ResultCode::PurchaseFailed);
}

// Credits a transaction for which the client names no ticket. Every open ticket of the product is
// closed, and having none is no error, unlike in Finish.
void Paid(Call& call, const OpenPurchaseTicket& request) {
    const int productId = Credit(call, request.data);
    std::erase_if(call.Mine<StoreAccount>().openTickets,
                  [&](const Ticket& ticket) { return ticket.productId == productId; });
}

// Grants and charges nothing, and an unknown ticket id is ignored.
void Cancel(Call& call, const CancelPurchaseTicket& request) {
    std::erase_if(call.Mine<StoreAccount>().openTickets,
                  [&](const Ticket& ticket) { return ticket.id == request.ticketId; });
}

const Routes routes = {
    Get(PurchaseSettings::PURCHASE_URL_READY, &ListProducts), Post(PurchaseSettings::PURCHASE_URL_TICKET, &OpenTicket),
    Post(PurchaseSettings::PURCHASE_URL_PURCHASE, &Finish),   Post(PurchaseSettings::PURCHASE_URL_PAID, &Paid),
    Post(PurchaseSettings::PURCHASE_URL_CANCEL, &Cancel),
};

} // namespace
} // namespace Tamsel::Server
