#pragma once

#include "engine/core/Function.h"

#include <optional>
#include <string>
#include <vector>

/// A stand-in for the offerwall service's SDK. It records what it is told, and sends nothing.
namespace Platform::Offerwall {

struct Event {
    std::string name;
    int64_t value = 0;
};

struct Purchase {
    std::string productId;
    std::string currencyCode;
    double price = 0;
    std::optional<std::string> campaignId;
};

/// All that this run has told the SDK.
struct Record {
    bool debugEnabled = true;
    bool connected = false;
    std::string userId;
    std::vector<Event> events;
    std::vector<Purchase> purchases;
};

const Record& Recorded();

void SetDebugEnabled(bool enabled);

/// Answers in a later frame; it fails on a device that is offline.
void Connect(const std::string& sdkKey, Engine::Action<> onSuccess, Engine::Action<> onFailure);
void SetUserID(std::string userId);
void TrackEvent(Event event);
void TrackPurchase(Purchase purchase);

} // namespace Platform::Offerwall
