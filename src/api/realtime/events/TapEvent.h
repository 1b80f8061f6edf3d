#pragma once

#include "Prelude.h"
#include "api/realtime/events/Bus.h"
#include "masterdata/enums/AttackEnums.h"

namespace Tamsel::Events {

/// One step of a touch: on the board in a battle, on the screen elsewhere.
class TapEvent final : public DomainEvent {
public:
    TapEvent() = default;
    TapEvent(TapInfoType type, Vec2 position) : Type(type), Position(position) {}

    TapInfoType Type = TapInfoType::Down;
    Vec2 Position;
};

} // namespace Tamsel::Events
