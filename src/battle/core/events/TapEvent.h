#pragma once

#include "Prelude.h"
#include "masterdata/enums/BattleEnums.h"

namespace Tamsel::Events {

/// One step of a touch: on the board in a battle, on the screen elsewhere.
// TODO(battle/core): derive from DomainEvent, so that it can travel on the bus.
struct TapEvent {
    TapInfoType Type = TapInfoType::Down;
    Vec2 Position;
};

} // namespace Tamsel::Events
