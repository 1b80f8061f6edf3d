#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// A value with a switch beside it, as settings store one. Elsewhere use std::optional.
template <class T> struct Optional {
    bool useCustomValue = false;
    T value{};

    RECORD(Optional, useCustomValue, value);
};

} // namespace Tamsel
