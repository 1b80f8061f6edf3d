#pragma once

#include "masterdata/enums/SystemEnums.h"

#include <string>

namespace Platform::Store {
struct Product;
} // namespace Platform::Store

/// Reports milestones and purchases to the install-attribution service, each time it is asked, once it is connected.
namespace Tamsel::AdjustWrapper {

/// Starts the SDK at the first login of the run.
void Connect(const std::string& vhacode);

void TrackEvent(AdjustStatus status);
void TrackEventQuestClear(int questId);
void TrackPurchase(const Platform::Store::Product& product);

} // namespace Tamsel::AdjustWrapper
