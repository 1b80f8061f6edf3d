#include "ui/windows/units/CmnUIUnit.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(CmnUIUnit) {}

int CmnUIUnit::OwnedCount(const ItemID&) {
    // TODO(userdata): the player's GetHaveItemFacade of the item.
    return 0;
}

std::optional<ItemID> CmnUIUnit::OwnedEquipment(int64_t) {
    // TODO(userdata): the EquipID of the player's HasEquips entry.
    return std::nullopt;
}

} // namespace Tamsel
