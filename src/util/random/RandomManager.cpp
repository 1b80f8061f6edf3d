/*
 * Draws the seeded numbers from its own Xorshift and the others from the engine's Random.
 */
#include "util/random/RandomManager.h"

#include "engine/core/Random.h"

namespace Tamsel {

int RandomManager::GetSyncRandom() {
    // A draw equal to Range wraps to 0, and one of Range + 5 gives 5.
    return static_cast<int>(int64_t{_xorshift.Next()} % Range);
}

int RandomManager::GetRandom() const {
    return Random::Range(0, Range + 1);
}

} // namespace Tamsel
