#pragma once

#include "util/instances/SingltonSafe.h"
#include "util/random/Xorshift.h"

namespace Tamsel {

/// The two sources of the battle's draws: a seeded one for its rules, and one for decoration that never disturbs it.
class RandomManager final : public SingltonSafe<RandomManager> {
public:
    /// One less than the largest int.
    static constexpr int Range = 0x7FFFFFFE;

    void Init(uint64_t seed) { _xorshift.SetSeed(seed); }

    /// The next seeded draw, in [0, Range).
    int GetSyncRandom();

    /// An unseeded draw, in [0, Range].
    int GetRandom() const;

private:
    Xorshift _xorshift;
};

} // namespace Tamsel
