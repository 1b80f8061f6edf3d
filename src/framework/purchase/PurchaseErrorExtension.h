#pragma once

#include "framework/purchase/PurchaseTypes.h"

namespace Tamsel::PurchaseErrorExtension {

/// What the player is told of a purchase error.
std::string ToMessage(KestroFW::PurchaseError err);

} // namespace Tamsel::PurchaseErrorExtension
