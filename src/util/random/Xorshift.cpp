/*
 * Holds four 32-bit words; each draw moves them along by one and mixes the oldest into the newest,
 * which is the result.
 */
#include "util/random/Xorshift.h"

#include "engine/core/WallClock.h"

namespace Tamsel {

namespace WallClock = Engine::WallClock;

Xorshift::Xorshift() {
    constexpr int64_t TicksPerMinute = 60 * WallClock::TicksPerSecond;
    SetSeed(static_cast<uint64_t>(WallClock::UtcTicks() + WallClock::LocalOffsetMinutes() * TicksPerMinute));
}

void Xorshift::SetSeed(uint64_t seed) {
    constexpr uint32_t FirstWord = 521288629;
    // Not zero for any seed, so the four words are never all zero, a state that would yield zeros
    // for ever.
    x = FirstWord;
    // The seed 0x0000000100000002 gives y = 1, z = 2 and w = 521288631.
    y = static_cast<uint32_t>(seed >> 32);
    z = static_cast<uint32_t>(seed);
    w = z ^ FirstWord;
}

uint32_t Xorshift::Next() {
    const uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

} // namespace Tamsel
