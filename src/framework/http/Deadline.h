#pragma once

#include "engine/core/WallClock.h"

namespace KestroFW {

/// A moment on the device's clock, some seconds after this object was made.
class Deadline {
public:
    explicit Deadline(double seconds)
        : _ticks(Engine::WallClock::UtcTicks() + static_cast<int64_t>(seconds * Engine::WallClock::TicksPerSecond)) {}

    bool IsReached() const { return Engine::WallClock::UtcTicks() >= _ticks; }
    bool IsPast() const { return Engine::WallClock::UtcTicks() > _ticks; }

private:
    int64_t _ticks;
};

} // namespace KestroFW
