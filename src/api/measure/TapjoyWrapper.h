#pragma once

#include "Prelude.h"
#include "masterdata/enums/SystemEnums.h"

namespace Platform::Store {
struct Product;
} // namespace Platform::Store

/// Reports a new player's milestones, and purchases, to the offerwall service. The game server keeps the highest
/// milestone, so that an account reports each one once.
namespace Tamsel::TapjoyWrapper {

/// Connects at the first login of the run, and at every login fetches the status in the background.
Routine Connect(std::string vhacode);

/// None until the server has answered.
TapjoyStatus Status();

/// Does nothing unless it raises the status.
void TrackEventNewUser(TapjoyStatus status);
void TrackEventQuestStartNewUser(int questId);
void TrackEventQuestClearNewUser(int questId);
void TrackPurchase(const Platform::Store::Product& product);

} // namespace Tamsel::TapjoyWrapper
