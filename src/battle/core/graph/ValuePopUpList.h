#pragma once

#include "engine/reflect/Record.h"

#include <cmath>
#include <compare>

namespace Tamsel::Battle {

/// A choice among operations. The labels are stored with it, for an editor to show.
struct ValuePopUpList {
    int Selected = -1;
    std::vector<std::string> Popup;

    RECORD(ValuePopUpList, Selected, Popup);
};

/// The part of ValueOparationPopUpList that does not depend on its type.
struct ValueComparison : ValuePopUpList {
    enum Operation { Above, AtLeast, Equal, NotEqual, AtMost, Below };

    ValueComparison();

    /// False for an unknown choice.
    bool Holds(std::weak_ordering order) const;
};

/// A choice among comparisons.
template <class T> struct ValueOparationPopUpList : ValueComparison {
    /// NaN is below every number and equal to itself.
    bool Oparate(const T& A, const T& B) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(A) || std::isnan(B)) {
                return Holds(std::isnan(B) <=> std::isnan(A));
            }
        }
        return Holds((B < A) <=> (A < B));
    }

    DERIVED_RECORD(ValueOparationPopUpList, ValuePopUpList);
};

/// A choice among the five operations of arithmetic; an unknown one adds.
struct ValueCalcPopUpList : ValuePopUpList {
    enum Operation { Add, Subtract, Multiply, Divide, Remainder };

    ValueCalcPopUpList();

    int32_t Calcuration(int32_t A, int32_t B) const;
    float Calcuration(float A, float B) const;

    DERIVED_RECORD(ValueCalcPopUpList, ValuePopUpList);
};

} // namespace Tamsel::Battle
