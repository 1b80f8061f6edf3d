#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The scroll positions, from 0 to 1, at which each of a carousel's items is centred.
class ThresholdCalcurator {
public:
    explicit ThresholdCalcurator(int itemCount = 0) : _last(std::max(itemCount - 1, 0)) {}

    /// From one item to the next; 0 with fewer than two.
    float Threshold() const { return _last > 0 ? 1 / static_cast<float>(_last) : 0; }
    /// An index beyond the items gives the nearest end.
    float GetThreshold(int index) const { return static_cast<float>(Math::Clamp(index, 0, _last)) * Threshold(); }

    /// The nearest item; halfway goes to the later one.
    int GetIndex(float position) const {
        int index = 0;
        while (index < _last && position >= Math::Lerp(GetThreshold(index), GetThreshold(index + 1), 0.5f)) {
            ++index;
        }
        return index;
    }

private:
    int _last;
};

} // namespace Tamsel
