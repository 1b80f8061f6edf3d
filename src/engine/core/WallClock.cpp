/*
 * Answers from the system clock until Simulate switches to stored values, which Advance then
 * moves. The values are atomics, since other threads may read them.
 */
#include "engine/core/WallClock.h"

#include "engine/core/PerRun.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine::WallClock {
namespace {

struct Simulation {
    std::atomic<bool> enabled = false;
    std::atomic<int64_t> utcTicks = 0;
    std::atomic<int> offsetMinutes = 0;
};

PerRun<Simulation> simulation;

} // namespace

int64_t UtcTicks() {
    if (simulation->enabled) {
        return simulation->utcTicks;
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, so the ticks from year 1 up to then are added.
    return UnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t UnixSeconds() {
    return (UtcTicks() - UnixEpochTicks) / TicksPerSecond;
}

int LocalOffsetMinutes() {
    if (simulation->enabled) {
        return simulation->offsetMinutes;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of universal time, summer time included: 19800 gives 330
    // minutes.
    return static_cast<int>(local.tm_gmtoff / 60);
}

void Simulate(int64_t utcTicks, int localOffsetMinutes) {
    simulation->utcTicks = utcTicks;
    simulation->offsetMinutes = localOffsetMinutes;
    // Switched on last, so a thread that sees the simulation enabled also finds its time and
    // offset set.
    simulation->enabled = true;
}

void Advance(float seconds) {
    // Rounded to whole ticks: a thirtieth of a second adds 333333.
    simulation->utcTicks += std::llround(double{seconds} * TicksPerSecond);
}

} // namespace Engine::WallClock
