#include "platform/store/Store.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/format/Guid.h"
#include "engine/format/Parse.h"
#include "platform/files/Directories.h"
#include "platform/files/SmallFile.h"
#include "platform/store/Receipt.h"

namespace Platform::Store {
namespace {

using namespace Engine;

constexpr const char* PendingKey = "pending-transactions";

PerRun<Circumstances> circumstances;

std::vector<Receipt> LoadPending() {
    return SmallFile::Load<std::vector<Receipt>>(Directories::System() / PendingKey, PendingKey)
        .value_or(std::vector<Receipt>());
}

bool SavePending(const std::vector<Receipt>& pending) {
    try {
        SmallFile::Save(Directories::System() / PendingKey, PendingKey, pending);
        return true;
    } catch (const std::system_error& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

std::optional<ProductMetadata> LookUp(const std::string& storeId) {
    constexpr double CentsPerDollar = 100;
    const size_t dot = storeId.rfind('.');
    const std::optional<int> cents = dot == storeId.npos ? std::nullopt : TryParse<int>(storeId.substr(dot + 1));
    if (!cents || *cents <= 0) {
        return std::nullopt;
    }
    const double price = *cents / CentsPerDollar;
    return ProductMetadata{storeId.substr(0, dot), fmt::format("${:.2f}", price), price, "USD"};
}

} // namespace

Circumstances& Circumstances::Current() {
    return *circumstances;
}

void Initialize(std::shared_ptr<IStoreListener> listener, Configuration configuration) {
    MainThread::Post([=] { std::make_shared<Controller>(listener, configuration)->Open(*listener); });
}

Controller::Controller(std::weak_ptr<IStoreListener> listener, const Configuration& configuration)
    : _listener(std::move(listener)), _storeName(configuration.storeName), _signingKey(configuration.signingKey) {
    for (const ProductDefinition& definition : configuration.consumables) {
        // A phone's store refuses to register a product under no id at all; the application must leave it out.
        if (definition.storeSpecificId.empty()) {
            Log::Error("The store was given the product {} without a store id.", definition.id);
            continue;
        }
        if (const std::optional<ProductMetadata> metadata = LookUp(definition.storeSpecificId)) {
            _products.push_back(std::make_shared<Product>(Product{definition, *metadata, true}));
        }
    }
}

std::shared_ptr<const Product> Controller::WithID(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_products, [&](const auto& product) { return product->definition.id == id; });
    return found == _products.end() ? nullptr : *found;
}

void Controller::InitiatePurchase(const Product& product) {
    const auto own = std::const_pointer_cast<Product>(WithID(product.definition.id));
    const std::shared_ptr<IStoreListener> listener = _listener.lock();
    if (!own || !listener) {
        throw std::logic_error("a purchase needs a listener and one of the store's own products");
    }
    MainThread::Post([self = shared_from_this(), listener, own] { self->Sell(*listener, *own); });
}

void Controller::ConfirmPendingPurchase(const Product& product) {
    std::vector<Receipt> pending = LoadPending();
    std::erase_if(pending, [&](const Receipt& receipt) { return receipt.transactionId == product.transactionID; });
    SavePending(pending);
}

void Controller::Open(IStoreListener& listener) {
    if (circumstances->initializationFailure || _products.empty()) {
        listener.OnInitializeFailed(
            circumstances->initializationFailure.value_or(InitializationFailure::NoProductsAvailable));
        return;
    }
    listener.OnInitialized(shared_from_this());
    for (const Receipt& receipt : LoadPending()) {
        for (const std::shared_ptr<Product>& product : _products) {
            if (product->definition.storeSpecificId == receipt.storeProductId) {
                Deliver(listener, *product, receipt);
                break;
            }
        }
    }
}

void Controller::Sell(IStoreListener& listener, Product& product) {
    if (const auto failure = std::exchange(circumstances->nextPurchaseFailure, std::nullopt)) {
        listener.OnPurchaseFailed(product, *failure);
        return;
    }
    Receipt receipt{_storeName, product.definition.storeSpecificId, Guid::NewGuid().ToText()};
    receipt.signature = SignatureOf(receipt, _signingKey);
    std::vector<Receipt> pending = LoadPending();
    if (std::ranges::count(pending, receipt.storeProductId, &Receipt::storeProductId) > 0) {
        listener.OnPurchaseFailed(product, PurchaseFailure::DuplicateTransaction);
        return;
    }
    pending.push_back(receipt);
    if (SavePending(pending)) {
        Deliver(listener, product, receipt);
    } else {
        listener.OnPurchaseFailed(product, PurchaseFailure::Unknown);
    }
}

void Controller::Deliver(IStoreListener& listener, Product& product, const Receipt& receipt) {
    product.transactionID = receipt.transactionId;
    product.receipt = Json::Write(receipt);
    if (listener.ProcessPurchase(product) == Processing::Complete) {
        ConfirmPendingPurchase(product);
    }
}

} // namespace Platform::Store
