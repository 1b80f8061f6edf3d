#pragma once

#include <cstdint>

namespace Tamsel {

/// The xorshift128 generator. Battles must reproduce from a seed, so its seeding, weak as it is, may never change.
class Xorshift {
public:
    /// Seeded from the local time.
    Xorshift();
    explicit Xorshift(uint64_t seed) { SetSeed(seed); }

    void SetSeed(uint64_t seed);
    uint32_t Next();

private:
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;
};

} // namespace Tamsel
