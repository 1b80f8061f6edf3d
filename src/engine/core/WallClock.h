#pragma once

#include <cstdint>

/// The date and time of day. It is the system's until a test or the pilot takes it over; from then on it moves with
/// the frames. Readable from any thread.
namespace Engine::WallClock {

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

/// Universal time in ticks of 100 ns since the start of year 1.
int64_t UtcTicks();
int64_t UnixSeconds();

/// How far local time is ahead of universal time.
int LocalOffsetMinutes();

void Simulate(int64_t utcTicks, int localOffsetMinutes);

/// Moves a simulated clock on. For the runtime only.
void Advance(float seconds);

} // namespace Engine::WallClock
