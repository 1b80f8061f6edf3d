#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel {

/// A text that shows a count and its limit.
struct UICountDisplayCtrl {
    void Set(int num, int limit) const;

    Ref<Text> Counter;
    std::string Format = "{0} / {1}";

    RECORD(UICountDisplayCtrl, Counter, Format);
};

} // namespace Tamsel
