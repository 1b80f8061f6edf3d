/*
 * Adds up the steps passed to Update and maps the total to a value on the curve; a new setting
 * keeps the old total until Ready clears it.
 */
#include "util/flow/AccelValueCtrl.h"

namespace Tamsel {

float AccelValueSetting::CalcValue(float factor) const {
    // A period of 0 is over at once.
    const float t = factor / _period;
    // 0 / 0 is NaN, which fails the comparison and so also gives _finish.
    return t < 1 ? _begin + Curve.Evaluate(t) * (_finish - _begin) : _finish;
}

void AccelValueCtrl::Ready() {
    if (_set) {
        _value = _set->_begin;
        _factor = 0;
    }
}

void AccelValueCtrl::Update(float factor) {
    if (!_set) {
        return;
    }
    if (_factor < _set->_period) {
        _factor += factor;
    }
    _value = _set->CalcValue(_factor);
}

} // namespace Tamsel
