#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Adapts its node's canvas to the screen's aspect, once.
class CanvasResolver final : public Component {
    DESCRIBED(CanvasResolver, Component);

public:
    /// NotFillSpace keeps the whole reference area visible; FillSpace fills the screen.
    NESTED_ENUM(MatchWidthOrHeightType, int32_t, None, NotFillSpace, FillSpace);

private:
    void WhenCreated() override;

    bool changeWorldCamera = false;
    MatchWidthOrHeightType _matchWidthOrHeightType = MatchWidthOrHeightType::None;
};

} // namespace Tamsel
