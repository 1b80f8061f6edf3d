#pragma once

/// The limits, request id prefixes and paths of purchasing. The paths are relative to the API domain.
namespace KestroFW::PurchaseSettings {

inline constexpr double TIMEOUT_SEC = 10.0;
inline constexpr int PEADY_MAX_RETRY_COUNT = 3;

inline constexpr const char* PURCHASE_CONNECTIONID_READY_PREFIX = "purchase_ready_";
inline constexpr const char* PURCHASE_CONNECTIONID_TICKET_PREFIX = "purchase_start_";
inline constexpr const char* PURCHASE_CONNECTIONID_PURCHASE_PREFIX = "purchase_succeeded_";
inline constexpr const char* PURCHASE_CONNECTIONID_PAID_PREFIX = "purchase_paid_";
inline constexpr const char* PURCHASE_CONNECTIONID_CANCEL_PREFIX = "purchase_cancelled_";

inline constexpr const char* PURCHASE_URL_READY = "api/v1/purchase/ready";
inline constexpr const char* PURCHASE_URL_TICKET = "api/v1/purchase/open";
inline constexpr const char* PURCHASE_URL_PURCHASE = "api/v1/purchase/finish";
inline constexpr const char* PURCHASE_URL_PAID = "api/v1/purchase/paid";
inline constexpr const char* PURCHASE_URL_CANCEL = "api/v1/purchase/cancel";

} // namespace KestroFW::PurchaseSettings
