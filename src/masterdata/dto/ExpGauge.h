#pragma once

#include <cmath>

namespace Tamsel {

/// Whether a gauge's record crossed into a higher whole level: its ratios hold the level in their whole part. Quests
/// and shared battles send records of the same shape, so this reads either.
template <class ExpRecord> bool RoseALevel(const ExpRecord& exp) {
    return std::floor(exp.AfterRatio) - std::floor(exp.BeforeRatio) > 0;
}

} // namespace Tamsel
