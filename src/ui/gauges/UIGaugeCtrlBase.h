#pragma once

#include "Prelude.h"

namespace Tamsel {

class IGaugeCtrlBase {
public:
    virtual ~IGaugeCtrlBase() = default;

    virtual void SetGaugeRatio(float ratio) = 0;
    virtual float GaugeRatio() const = 0;
};

/// Shows a ratio. Screens hold this; content chooses the kind.
class UIGaugeCtrlBase : public Component, public IGaugeCtrlBase {
    DESCRIBED(UIGaugeCtrlBase, Component);

public:
    virtual void SetColor(Color color) = 0;
};

/// A gauge that counts whole units, and whose ratio is that count.
class UIUnitGaugeCtrlBase : public UIGaugeCtrlBase {
    DESCRIBED(UIUnitGaugeCtrlBase, UIGaugeCtrlBase);

public:
    virtual void SetLimit(int num) = 0;
};

} // namespace Tamsel
