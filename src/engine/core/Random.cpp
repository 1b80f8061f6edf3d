/*
 * Draws from one 64-bit generator per run, seeded by the system's random device until Seed
 * replaces its state.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

#include <cmath>
#include <random>

namespace Engine::Random {
namespace {

struct Source {
    std::mt19937_64 generator{std::random_device()()};
};

PerRun<Source> source;

} // namespace

void Seed(uint64_t seed) {
    source->generator.seed(seed);
}

int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracted in 64 bits, because the span from the lowest to the highest int is 4294967295.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(source->generator() % span));
}

float Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

float Value() {
    // A float holds 24-bit integers exactly, so both 0 and 1 can come up.
    constexpr uint64_t Largest = (1 << 24) - 1;
    return static_cast<float>(source->generator() & Largest) / Largest;
}

Vec2 InsideUnitCircle() {
    const float angle = Value() * 2 * Math::Pi;
    // The square root spreads points evenly over the area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace Engine::Random
