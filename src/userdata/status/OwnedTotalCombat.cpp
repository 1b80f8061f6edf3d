/*
 * Hands TotalCombat a function that rates packs of owned characters and equipment, and does so
 * while static objects are initialised. A pack of another type, or one whose model isn't found,
 * gives an empty result.
 */
#include "masterdata/battle/TotalCombat.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {
namespace {

// The player's own characters and equipment count in full, as their models rate them.
std::optional<int> OwnedTotal(const IStatusUIParamPack& pack) {
    if (dynamic_cast<const StatusUICharaParamPack*>(&pack)) {
        if (const auto character = PossessorCharacter::Instance().Find(pack.ID())) {
            return character->FullTotalStatus();
        }
    } else if (dynamic_cast<const StatusUIEquipParamPack*>(&pack)) {
        // Searches by HaveID, as several owned pieces can share one ID.
        if (const auto equipment = PossessorEquipment::Instance().Find(pack.HaveID())) {
            return equipment->TotalStatus();
        }
    }
    return std::nullopt;
}

const bool ownedTotalGiven = (TotalCombat::SetOwnedTotal(&OwnedTotal), true);

} // namespace
} // namespace Tamsel
