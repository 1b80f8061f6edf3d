#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

namespace Tamsel {

/// A value that goes from `_begin` to `_finish` along a curve, within `_period`.
struct AccelValueSetting {
    float _begin = 0;
    float _finish = 0;
    float _period = 0;
    Engine::Curve Curve;

    float CalcValue(float factor) const;

    RECORD(AccelValueSetting, _begin, _finish, _period, Curve);
};

/// Follows an AccelValueSetting as time passes.
class AccelValueCtrl {
public:
    void SetSetting(std::optional<AccelValueSetting> setting) { _set = std::move(setting); }
    float Value() const { return _value; }

    /// Back to the beginning.
    void Ready();
    void Update(float factor);

private:
    std::optional<AccelValueSetting> _set;
    float _value = 0;
    float _factor = 0;
};

} // namespace Tamsel
