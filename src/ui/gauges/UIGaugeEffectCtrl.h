#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

#include <vector>

namespace Tamsel {

/// A marker that rides on the tip of a gauge, and hides while the gauge is empty or full.
class UIGaugeEffectCtrl : public Component {
    DESCRIBED(UIGaugeEffectCtrl, Component);

public:
    void SetRatio(float ratio);
    void UpdateRatio(float ratio) { SetRatio(ratio); }

private:
    Ref<Node> _anchor;
    Curve _verticalScale{{0, 1}};
    std::vector<Ref<Node>> _shotEffects;
};

} // namespace Tamsel
