#pragma once

#include "ui/gauges/UIGaugeCtrlBase.h"

namespace Tamsel {

/// A gauge that stretches a rectangle, up to the size of its own node's parent.
class UIBarRectCtrl : public UIGaugeCtrlBase {
    DESCRIBED(UIBarRectCtrl, UIGaugeCtrlBase);

public:
    void SetColor(Color color) override;
    void SetGaugeRatio(float ratio) override;
    float GaugeRatio() const override { return _ratio; }
    float MaxSize() const;

private:
    void WhenEnabled() override { SetGaugeRatio(_ratio); }

    Ref<Node> _gaugeRect;
    bool _stretchWidth = true;
    float _ratio = 0;
};

} // namespace Tamsel
