#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A stand-in for a phone's store. It takes no money, but keeps a real store's rules: answers come in a later frame,
/// and a transaction stays pending, across restarts, until the application confirms it.
///
/// It knows the products whose store id ends in a dot and the price in cents, such as "gems.small.99".
namespace Platform::Store {

enum class InitializationFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class Processing { Complete, Pending };

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
};

struct Configuration {
    std::string storeName;
    std::vector<ProductDefinition> consumables;
    /// The store's own key, with which it signs its receipts.
    std::string signingKey;
};

struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// One object stands for a product as long as its controller lives; a purchase changes it in place.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;

    // Of its latest transaction. The receipt is the JSON of a Receipt.
    std::string transactionID;
    std::string receipt;
};

class Controller;
struct Receipt;

/// Hears the store's answers, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    /// Transactions that are still pending are delivered right after this.
    virtual void OnInitialized(std::shared_ptr<Controller> controller) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual Processing ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

/// Opens the store. The listener is kept alive only while an answer is due.
void Initialize(std::shared_ptr<IStoreListener> listener, Configuration configuration);

/// An open store.
class Controller : public std::enable_shared_from_this<Controller> {
public:
    Controller(std::weak_ptr<IStoreListener> listener, const Configuration& configuration);

    /// Null for a product that was not configured or that the store does not know.
    std::shared_ptr<const Product> WithID(std::string_view id) const;

    void InitiatePurchase(const Product& product);
    void ConfirmPendingPurchase(const Product& product);

private:
    friend void Initialize(std::shared_ptr<IStoreListener>, Configuration);

    void Open(IStoreListener& listener);
    void Sell(IStoreListener& listener, Product& product);
    void Deliver(IStoreListener& listener, Product& product, const Receipt& receipt);

    std::weak_ptr<IStoreListener> _listener;
    std::string _storeName;
    std::string _signingKey;
    std::vector<std::shared_ptr<Product>> _products;
};

/// What the phone and its owner would decide, for tests and the pilot.
struct Circumstances {
    static Circumstances& Current();

    /// Holds until it is cleared.
    std::optional<InitializationFailure> initializationFailure;

    /// Used up by one purchase.
    std::optional<PurchaseFailure> nextPurchaseFailure;
};

} // namespace Platform::Store
