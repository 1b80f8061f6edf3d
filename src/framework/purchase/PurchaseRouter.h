#pragma once

#include "framework/http/HttpTypes.h"
#include "framework/purchase/PurchaseTypes.h"
#include "platform/store/Store.h"

namespace KestroFW {

/// Sells products through the platform's store while the game server keeps the books. A store transaction is
/// confirmed only once the server has it, so a payment cannot get lost between the two.
/// A router that has been replaced lives on until its requests have ended.
class PurchaseRouter final : public Trackable,
                             public Platform::Store::IStoreListener,
                             public std::enable_shared_from_this<PurchaseRouter> {
public:
    NESTED_ENUM(RouterState, int32_t, None, LoadingReady, LoadingProducts, FailedToLoadProducts, LoadingStore,
                FailedToLoadStore, PurchaseReady, GettingTransaction, Purchasing);

    using ReadyFailed = Action<PurchaseError, const std::string&, OrvaneStatus>;
    using ProductsReader = Function<ProductInfos(const std::string&)>;

    struct Hooks {
        Action<Routine> enumeratorsExecutor;
        ProductsReader onLoadProducts;

        /// Gives the ticket id that an answer holds.
        Function<std::string(const std::string&)> onTicketResponse;
        Action<> onPurchaseReady;
        ReadyFailed onPurchaseReadyFailed;

        // Without these, requests go unsigned and answers are judged by their status alone.
        HttpRequestHeaderDelegate createRequestHeader;
        HttpResponseHandlingDelegate httpResponseHandlingDelegate;
    };

    /// Makes a router and hands its readiness routine to the executor.
    static std::shared_ptr<PurchaseRouter> Create(Hooks hooks);

    /// Asks the server for the products and opens the store with them.
    Routine Ready(ProductsReader onLoadProducts, Action<> onSucceeded, ReadyFailed onFailed);
    Routine PurchaseAsync(std::string purchaseId, std::string productId, PurchaseSucceeded onSucceeded,
                          PurchaseFailed onFailed);

    RouterState State() const { return _routerState; }
    bool IsPurchaseReady() const { return _routerState == RouterState::PurchaseReady; }
    const ProductInfos& GetProductInfos() const { return _readyProducts; }

    /// Null until the store is open.
    const std::shared_ptr<Platform::Store::Controller>& GetStoreController() const { return _controller; }

    void OnInitialized(std::shared_ptr<Platform::Store::Controller> controller) override;
    void OnInitializeFailed(Platform::Store::InitializationFailure reason) override;
    Platform::Store::Processing ProcessPurchase(const Platform::Store::Product& product) override;
    void OnPurchaseFailed(const Platform::Store::Product& product, Platform::Store::PurchaseFailure reason) override;

private:
    /// The purchase in progress; a default one stands for none.
    struct PurchaseContext {
        void OnSucceeded() const { onSucceeded(purchaseId); }
        void OnFailed(PurchaseError error, const std::string& reason, OrvaneStatus status = {}) const {
            onFailed(purchaseId, error, reason, status);
        }

        std::string purchaseId;
        PurchaseSucceeded onSucceeded;
        PurchaseFailed onFailed;
        std::shared_ptr<const Platform::Store::Product> Product;
        std::string TicketId;
    };

    /// One of the five requests.
    struct Exchange {
        HttpMethod method = HttpMethod::Post;
        const char* idPrefix;
        const char* path;
        HttpHeaders header;
        std::string body;
    };

    explicit PurchaseRouter(Hooks hooks) : _hooks(std::move(hooks)) {}

    void OnProductsLoaded(const ProductsReader& read, const std::string& answer);
    void FailToLoadProducts(const std::string& reason, OrvaneStatus status);
    void OpenStore();
    bool CanBegin(const PurchaseContext& purchase, const std::string& productId) const;
    void BuyAtStore(PurchaseContext purchase, const std::string& productId);
    bool IsInProgress(const Platform::Store::Product& product) const;
    void SendFinish(const Platform::Store::Product& product);
    void SendPaid(const Platform::Store::Product& product);

    /// The router is alive when the callbacks run.
    Routine Send(Exchange exchange, HttpSucceeded onSucceeded, HttpFailed onFailed);

    Hooks _hooks;
    RouterState _routerState = RouterState::None;
    PurchaseContext _context;
    Action<> _onReadySucceeded;
    ReadyFailed _onReadyFailed;
    ProductInfos _readyProducts;
    std::shared_ptr<Platform::Store::Controller> _controller;
};

} // namespace KestroFW
