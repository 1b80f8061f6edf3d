#pragma once

#include "engine/core/Math.h"

#include <cstdint>

/// The general random source, for choices that need not be reproduced. Main thread only; never for secrets.
namespace Engine::Random {

/// Makes a run repeatable. Without it every run differs.
void Seed(uint64_t seed);

/// In [min, max); min when the range is empty.
int Range(int min, int max);

/// In [min, max].
float Range(float min, float max);

/// In [0, 1].
float Value();
Vec2 InsideUnitCircle();

} // namespace Engine::Random
