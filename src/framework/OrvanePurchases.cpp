// The facade's purchase feature.

#include "engine/codec/Json.h"
#include "framework/Orvane.h"
#include "framework/purchase/PurchaseRouter.h"
#include "framework/purchase/PurchaseSettings.h"

namespace KestroFW {

Ref<IPurchaseReadyListener>& Orvane::PurchaseReadyListener() {
    static PerRun<Ref<IPurchaseReadyListener>> listener;
    return *listener;
}

void Orvane::Purchase_AttemptReady() {
    Instance().AttemptRetryPurchaseReady();
}

PurchaseFeatureState Orvane::Purchase_State() {
    return Instance()._purchaseFeatureState;
}

bool Orvane::Purchase_IsReady() {
    return Auth_IsAuthenticated() && Purchase_State() == PurchaseFeatureState::Ready &&
           Instance()._purchaseRouter->IsPurchaseReady();
}

ProductInfos Orvane::Purchase_ProductInfos() {
    const bool hasRouter = Auth_IsAuthenticated() && Instance()._purchaseRouter;
    return hasRouter ? Instance()._purchaseRouter->GetProductInfos() : ProductInfos();
}

void Orvane::Purchase(std::string purchaseId, std::string productId, PurchaseSucceeded done, PurchaseFailed failed) {
    const auto refuse = [&](PurchaseError error, const char* reason) {
        Log::Warning("{}", reason);
        failed(purchaseId, error, reason, {});
    };
    if (!Exists()) {
        refuse(PurchaseError::UnknownError, "not yet. 1");
    } else if (!Auth_IsAuthenticated()) {
        refuse(PurchaseError::UnknownError, "not yet. 2");
    } else if (Purchase_State() != PurchaseFeatureState::Ready) {
        refuse(PurchaseError::UnknownError, "not yet. 3");
    } else if (const auto router = Instance()._purchaseRouter; !router->IsPurchaseReady()) {
        refuse(PurchaseError::AlreadyPurchasing, "not yet. 4");
    } else {
        Mainthread_Commit(Holding(router, router->PurchaseAsync(purchaseId, productId, done, failed)));
    }
}

void Orvane::Purchase_Shutdown() {
    if (Exists()) {
        Instance()._purchaseFeatureState = PurchaseFeatureState::Closed;
        Instance()._purchaseRouter.reset();
    }
}

std::shared_ptr<const Platform::Store::Product> Orvane::GetProduct(std::string_view productId) {
    const auto& router = Instance()._purchaseRouter;
    return router && router->GetStoreController() ? router->GetStoreController()->WithID(productId) : nullptr;
}

std::shared_ptr<const Platform::Store::ProductMetadata> Orvane::GetProductInfo(std::string_view productId) {
    const auto product = GetProduct(productId);
    return {product, product ? &product->metadata : nullptr};
}

void Orvane::AttemptRetryPurchaseReady() {
    Commit(ReloadPurchaseFeature());
}

Routine Orvane::ReloadPurchaseFeature() {
    ++_purchaseReadyRetryCount;
    co_await Seconds(std::exp2(static_cast<float>(_purchaseReadyRetryCount)));
    ReloadPurchasability();
}

void Orvane::ReloadPurchasability() {
    _purchaseFeatureState = PurchaseFeatureState::Loading;
    _purchaseRouter = PurchaseRouter::Create({
        .enumeratorsExecutor = Bind(this, &Orvane::Commit),
        .onLoadProducts = &OnLoadProductsResponse,
        .onTicketResponse = &OnTicketResponse,
        .onPurchaseReady = Bind(this, &Orvane::OnPurchaseReady),
        .onPurchaseReadyFailed = Bind(this, &Orvane::OnPurchaseReadyFailed),
        .createRequestHeader = &OnHttpRequest,
        .httpResponseHandlingDelegate = Bind(this, &Orvane::HttpResponseHandling),
    });
}

ProductInfos Orvane::OnLoadProductsResponse(const std::string& responseData) {
    return Json::Read<ProductInfos>(responseData, Json::Dialect::Plain);
}

void Orvane::OnPurchaseReady() {
    // An attempt that was under way at a shutdown still ends, but must not reopen the feature.
    if (!_purchaseRouter) {
        return;
    }
    _purchaseFeatureState = PurchaseFeatureState::Ready;
    _purchaseReadyRetryCount = 0;
    if (const auto listener = PurchaseReadyListener()) {
        listener->OnPurchaseReady();
    }
}

void Orvane::OnPurchaseReadyFailed(PurchaseError error, const std::string& reason, OrvaneStatus status) {
    if (!_purchaseRouter) {
        return;
    }
    _purchaseFeatureState = PurchaseFeatureState::Reloading;
    // Attempts that overlap share the count, and can carry it past the limit.
    if (_purchaseReadyRetryCount < PurchaseSettings::PEADY_MAX_RETRY_COUNT) {
        AttemptRetryPurchaseReady();
        return;
    }
    _purchaseReadyRetryCount = 0;
    if (const auto listener = PurchaseReadyListener()) {
        listener->OnPurchaseReadyFailed(error, reason, status);
    }
}

} // namespace KestroFW
