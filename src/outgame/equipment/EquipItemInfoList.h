#pragma once

#include "outgame/characters/status/StatusParamList.h"
#include "userdata/status/StatusUIEquipParamPack.h"

namespace Tamsel {

/// The packs of all the player's equipment, which the out-game screens share through the common layer.
class EquipItemInfoList : public StatusParamList<StatusUIEquipParamPack> {
public:
    using StatusParamList::Ready;

    /// A pack for each piece that the player owns, in the order of the player's data; nothing is shown until the next
    /// Adjust. The packs of the last call are bound again place by place, so after the player's equipment changed, a
    /// pack that someone kept may describe another piece. Without the player's data the list stays empty.
    void Ready();
};

} // namespace Tamsel
