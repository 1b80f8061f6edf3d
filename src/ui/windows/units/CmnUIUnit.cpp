/*
 * Looks up what the player owns for the units built on this base, and turns a missing player into
 * an empty answer.
 */
#include "ui/windows/units/CmnUIUnit.h"

#include "engine/reflect/Describe.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

DESCRIBE(CmnUIUnit) {}

int CmnUIUnit::OwnedCount(const ItemID& item) {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player ? player->GetHaveItemFacade(item) : 0;
}

std::optional<ItemID> CmnUIUnit::OwnedEquipment(int64_t uniqueId) {
    const std::shared_ptr<UserData> player = UserData::Current();
    // A missing player and an id without equipment both end as null, so one test covers them.
    const auto equipment = player ? player->HasEquips()[uniqueId] : nullptr;
    return equipment ? std::optional(ItemID::Equipment(equipment->EquipID)) : std::nullopt;
}

} // namespace Tamsel
