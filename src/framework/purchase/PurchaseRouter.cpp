/*
 * Sells products through the platform's store and has the game server credit them. Ready loads the
 * product list and opens the store; PurchaseAsync fetches a ticket, BuyAtStore starts the payment,
 * and ProcessPurchase posts the receipt, after which the transaction is confirmed. _routerState
 * tracks this path and refuses a second purchase meanwhile, while _context holds the purchase in
 * hand and sets its transaction apart from those left over. Requests are built by Send and
 * answered through callbacks.
 */
#include "framework/purchase/PurchaseRouter.h"

#include "engine/codec/Json.h"
#include "engine/format/Format.h"
#include "framework/NetWorkErrorType.h"
#include "framework/Orvane.h"
#include "framework/http/ErrorResult.h"
#include "framework/http/HTTPConnection.h"
#include "framework/http/HTTPHelper.h"
#include "framework/purchase/PurchaseSettings.h"
#include "framework/purchase/PurchaseTickets.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/Deployment.h"
#include "platform/net/Reachability.h"

namespace KestroFW {

using namespace PurchaseSettings;
using namespace Platform::Store;

namespace {

constexpr const char* StoreKind = AuthSettings::AUTH_STORE_CATEGORY;
constexpr int BadRequest = 400;
constexpr int InternalServerError = 500;

const HttpHeaders JsonContent = {{"Content-Type", "application/json"}};

// The text is the receipt for an OpenPurchaseTicket and the failure's explanation for a
// CancelPurchaseTicket; both carry the price from the store's product metadata.
template <class Ticket> std::string TicketBody(std::string ticketId, std::string text, const Product& product) {
    const ProductMetadata& price = product.metadata;
    const TicketMetadata meta{ToString(price.localizedPrice), price.isoCurrencyCode, price.localizedPriceString};
    return Json::Write(Ticket{std::move(ticketId), std::move(text), meta}, Json::Dialect::Plain);
}

std::pair<PurchaseError, std::string> Explain(PurchaseFailure reason) {
    using enum PurchaseError;
    switch (reason) {
    case PurchaseFailure::PurchasingUnavailable:
        return {Store_Purchase_PurchasingUnavailable, "The system purchasing feature is unavailable."};
    case PurchaseFailure::ExistingPurchasePending:
        return {Store_Purchase_ExistingPurchasePending,
                "A purchase was already in progress when a new purchase was requested."};
    case PurchaseFailure::ProductUnavailable:
        return {Store_Purchase_ProductUnavailable, "The product is not available to purchase on the store."};
    case PurchaseFailure::SignatureInvalid:
        return {Store_Purchase_SignatureInvalid, "Signature validation of the purchase's receipt failed."};
    case PurchaseFailure::UserCancelled:
        return {Store_Purchase_UserCancelled, "The user opted to cancel rather than proceed with the purchase."};
    case PurchaseFailure::PaymentDeclined:
        return {Store_Purchase_PaymentDeclined, "There was a problem with the payment."};
    case PurchaseFailure::DuplicateTransaction:
        return {Store_Purchase_DuplicateTransaction, "A purchase was duplicate transaction."};
    case PurchaseFailure::Unknown:
        return {Store_Purchase_Unknown, "A catch-all for unrecognized purchase problems."};
    }
    // Reached only by a value outside the listed ones. The switch has no default, so a compiler
    // can warn about a new enumerator without a case.
    return {Store_Purchase_Unknown, ""};
}

} // namespace

std::shared_ptr<PurchaseRouter> PurchaseRouter::Create(Hooks hooks) {
    if (!hooks.httpResponseHandlingDelegate) {
        hooks.httpResponseHandlingDelegate = &HTTPHelper::HandleByStatus;
    }
    const std::shared_ptr<PurchaseRouter> router(new PurchaseRouter(hooks));
    // Ready cannot start in the constructor, because Send calls shared_from_this, which needs an
    // owning shared_ptr. Holding takes the router along with the routine, which uses this after it
    // suspends.
    hooks.enumeratorsExecutor(
        Holding(router, router->Ready(hooks.onLoadProducts, hooks.onPurchaseReady, hooks.onPurchaseReadyFailed)));
    return router;
}

Routine PurchaseRouter::Ready(ProductsReader onLoadProducts, Action<> onSucceeded, ReadyFailed onFailed) {
    if (IsPurchaseReady()) {
        onSucceeded();
        co_return;
    }
    // Kept in members because the store answers separately, in OnInitialized or
    // OnInitializeFailed, which are not given these callbacks.
    _onReadySucceeded = onSucceeded;
    _onReadyFailed = onFailed;
    _routerState = RouterState::LoadingProducts;
    co_await Send(
        {HttpMethod::Get, PURCHASE_CONNECTIONID_READY_PREFIX, PURCHASE_URL_READY},
        [this, onLoadProducts](auto&, const std::string& answer) { OnProductsLoaded(onLoadProducts, answer); },
        [this](auto&, int, const std::string& reason, OrvaneStatus status) { FailToLoadProducts(reason, status); });
}

void PurchaseRouter::OnProductsLoaded(const ProductsReader& read, const std::string& answer) {
    try {
        _readyProducts = read(answer);
    } catch (const CodecError& error) {
        FailToLoadProducts(error.what(), {});
        return;
    }
    OpenStore();
}

void PurchaseRouter::FailToLoadProducts(const std::string& reason, OrvaneStatus status) {
    _routerState = RouterState::FailedToLoadProducts;
    _onReadyFailed(PurchaseError::UnknownError, reason, status);
}

void PurchaseRouter::OpenStore() {
    _routerState = RouterState::LoadingStore;
    Configuration configuration{.storeName = StoreKind, .signingKey = Deployment::Current().storeKey};
    for (const ProductInfo& product : _readyProducts.productInfos) {
        // A product without a store id is not registered but stays in _readyProducts, so CanBegin
        // can accept it and BuyAtStore has to make its own check.
        if (!product.platformProductId.empty()) {
            configuration.consumables.push_back({product.productId, product.platformProductId});
        }
    }
    if (Platform::Reachability::IsOnline()) {
        Initialize(shared_from_this(), std::move(configuration));
    } else {
        _onReadyFailed(PurchaseError::Offline, "Network is offline.", {});
    }
}

void PurchaseRouter::OnInitialized(std::shared_ptr<Controller> controller) {
    // Controller and state are set before the callback, as a purchase started from there needs
    // both.
    _controller = std::move(controller);
    _routerState = RouterState::PurchaseReady;
    _onReadySucceeded();
}

void PurchaseRouter::OnInitializeFailed(InitializationFailure reason) {
    using enum PurchaseError;
    _routerState = RouterState::FailedToLoadStore;
    switch (reason) {
    case InitializationFailure::PurchasingUnavailable:
        _onReadyFailed(Store_Initialize_PurchasingUnavailable, "In-App Purchases disabled in device settings.", {});
        break;
    case InitializationFailure::NoProductsAvailable:
        _onReadyFailed(Store_Initialize_NoProductsAvailable, "No products available for purchase.", {});
        break;
    case InitializationFailure::AppNotKnown:
        _onReadyFailed(Store_Initialize_AppNowKnown, "The store reported the app as unknown.", {});
        break;
    }
}

Routine PurchaseRouter::PurchaseAsync(std::string purchaseId, std::string productId, PurchaseSucceeded onSucceeded,
                                      PurchaseFailed onFailed) {
    const PurchaseContext purchase{purchaseId, onSucceeded, onFailed};
    if (!CanBegin(purchase, productId)) {
        co_return;
    }
    // Clearing the context makes IsInProgress false while the ticket is fetched, so a leftover
    // transaction delivered meanwhile goes to SendPaid.
    _context = {};
    _routerState = RouterState::GettingTransaction;
    co_await Send(
        {.idPrefix = PURCHASE_CONNECTIONID_TICKET_PREFIX, .path = PURCHASE_URL_TICKET, .body = productId},
        [this, purchase, productId](auto&, const std::string& answer) {
            PurchaseContext withTicket = purchase;
            withTicket.TicketId = _hooks.onTicketResponse(answer);
            BuyAtStore(withTicket, productId);
        },
        [this, purchase](auto&, int, const std::string& reason, OrvaneStatus status) {
            // The callback runs before the state is released; a new PurchaseAsync made inside it
            // is still refused.
            purchase.OnFailed(PurchaseError::TicketGetError, reason, status);
            _routerState = RouterState::PurchaseReady;
        });
}

// Calls OnFailed exactly once when it answers false, so the caller just leaves. The busy states
// are tested ahead of readiness to give AlreadyPurchasing instead of the general state message.
bool PurchaseRouter::CanBegin(const PurchaseContext& purchase, const std::string& productId) const {
    const auto isOffered = [&](const ProductInfo& info) {
        return info.productId == productId && info.isAvailableToThisPlayer;
    };
    if (!Platform::Reachability::IsOnline()) {
        purchase.OnFailed(PurchaseError::Offline, "network is offline.");
    } else if (_routerState == RouterState::GettingTransaction || _routerState == RouterState::Purchasing) {
        purchase.OnFailed(PurchaseError::AlreadyPurchasing, "purchasing another product now. wait then retry.");
    } else if (!IsPurchaseReady()) {
        purchase.OnFailed(PurchaseError::UnknownError, "state is:" + EnumToString(_routerState));
    } else if (std::ranges::none_of(_readyProducts.productInfos, isOffered)) {
        purchase.OnFailed(PurchaseError::UnavailableProduct, "this product is not available.");
    } else {
        return true;
    }
    return false;
}

void PurchaseRouter::BuyAtStore(PurchaseContext purchase, const std::string& productId) {
    purchase.Product = _controller->WithID(productId);
    if (!purchase.Product || !purchase.Product->availableToPurchase) {
        purchase.OnFailed(PurchaseError::UnavailableProduct, "Selected product is not available.");
        _routerState = RouterState::PurchaseReady;
        return;
    }
    // Context and state must be in place before InitiatePurchase. ProcessPurchase would otherwise
    // take the new transaction for a leftover and post it without its ticket.
    _context = std::move(purchase);
    _routerState = RouterState::Purchasing;
    _controller->InitiatePurchase(*_context.Product);
}

bool PurchaseRouter::IsInProgress(const Product& product) const {
    // Transaction ids are compared rather than product ids: with "T2" in the context, an older
    // unfinished "T1" of the same product does not count.
    return _context.Product && _context.Product->transactionID == product.transactionID;
}

// Sorts a paid transaction: one that is not the current goes to SendPaid, the current one in state
// Purchasing goes to SendFinish, and the current one in another state, such as a repeated delivery
// after success, is reported as an error.
Processing PurchaseRouter::ProcessPurchase(const Product& product) {
    if (!IsInProgress(product)) {
        SendPaid(product);
    } else if (_routerState == RouterState::Purchasing) {
        SendFinish(product);
    } else {
        _context.OnFailed(PurchaseError::UnknownError,
                          "failed to deploy purchased item 2. state:" + EnumToString(_routerState));
    }
    // Pending in every case, since the store should let go of the transaction only once the server
    // has credited it; ConfirmPendingPurchase does that later.
    return Processing::Pending;
}

void PurchaseRouter::SendFinish(const Product& product) {
    const std::string body = TicketBody<OpenPurchaseTicket>(_context.TicketId, product.receipt, product);
    // After a failure the router stays busy and the transaction pending; the next router sends it as paid.
    _hooks.enumeratorsExecutor(Send(
        {HttpMethod::Post, PURCHASE_CONNECTIONID_PURCHASE_PREFIX, PURCHASE_URL_PURCHASE, JsonContent, body},
        [this, product](auto&, auto&) {
            // Confirmed only after the server's success; done earlier, a failed post could lose a
            // purchase already paid for.
            _controller->ConfirmPendingPurchase(product);
            _context.OnSucceeded();
            _routerState = RouterState::PurchaseReady;
        },
        [this](auto&, int, const std::string& reason, OrvaneStatus status) {
            _context.OnFailed(PurchaseError::PurchasingError, reason, status);
        }));
}

void PurchaseRouter::SendPaid(const Product& product) {
    // The ticket id is empty because the context holds no ticket for a leftover transaction.
    const std::string body = TicketBody<OpenPurchaseTicket>("", product.receipt, product);
    // Takes any arguments, so that it serves both as Send's success callback and as the plain call
    // in confirmIfCredited.
    const auto confirm = [this, product](auto&&...) {
        _controller->ConfirmPendingPurchase(product);
        Orvane::Application().ReportToCurrentScene(Tamsel::NetWorkErrorType::UpdateUser);
    };
    const auto confirmIfCredited = [confirm](auto&, int code, const std::string& reason, OrvaneStatus) {
        // An AlreadyPurchase answer means that the purchase was credited before, so it is
        // confirmed too. That error with code 400 or 500 confirms; with 503, or with another
        // error, the transaction stays pending.
        if ((code == BadRequest || code == InternalServerError) &&
            ErrorResult::HasError(reason, ErrorResult::AlreadyPurchase)) {
            confirm();
        }
    };
    _hooks.enumeratorsExecutor(
        Send({HttpMethod::Post, PURCHASE_CONNECTIONID_PAID_PREFIX, PURCHASE_URL_PAID, JsonContent, body}, confirm,
             confirmIfCredited));
}

void PurchaseRouter::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    if (!IsInProgress(product)) {
        // A failure of another transaction has no caller waiting here and no ticket to cancel.
        return;
    }
    const auto [error, text] = Explain(reason);
    _context.OnFailed(error, text);
    if (_routerState == RouterState::Purchasing) {
        _routerState = RouterState::PurchaseReady;
    }
    const std::string body = TicketBody<CancelPurchaseTicket>(_context.TicketId, text, product);
    // The purchase has already ended for the caller, so the outcome of this request is not used.
    _hooks.enumeratorsExecutor(
        Send({HttpMethod::Post, PURCHASE_CONNECTIONID_CANCEL_PREFIX, PURCHASE_URL_CANCEL, JsonContent, body}, {}, {}));
}

// Not a coroutine itself: the header and the request are prepared during the call, and a
// std::logic_error from the header hook reaches onFailed before Send returns. The returned routine
// carries the exchange.
Routine PurchaseRouter::Send(Exchange exchange, HttpSucceeded onSucceeded, HttpFailed onFailed) {
    const std::string url = Orvane::Application().GetApiDomain() + exchange.path;
    const std::string requestId = HTTPHelper::NewRequestId(exchange.idPrefix);
    try {
        if (_hooks.createRequestHeader) {
            exchange.header = _hooks.createRequestHeader(exchange.method, url, exchange.header, exchange.body);
        }
    } catch (const std::logic_error& error) {
        // There are no credentials or no domain yet. The shop must hear of it, or it would wait for ever.
        onFailed(requestId, AuthSettings::ORVANE_HTTP_CODE_INTERNAL_UNAUTHORIZED, error.what(), {});
        return {};
    }
    // The callers' callbacks capture a bare this, so self keeps the router alive until the answer
    // comes.
    const auto handle = [self = shared_from_this(), onSucceeded, onFailed](const HttpResult& result) {
        self->_hooks.httpResponseHandlingDelegate(result, onSucceeded, onFailed);
    };
    // Success and failure both become an HttpResult and pass through the same delegate, which is
    // given both callbacks; an answer that arrived can thus still end in onFailed.
    return HTTPConnection::HandleWebRequest(
        HTTPConnection::Prepare(exchange.method, url, exchange.header, exchange.body), requestId,
        HTTPConnection::Byte2StringOnSucceeded(HTTPHelper::SuccessAsResult(url, handle)),
        HTTPHelper::FailureAsResult(url, handle), TransferOptions::Pinned(TIMEOUT_SEC));
}

} // namespace KestroFW
