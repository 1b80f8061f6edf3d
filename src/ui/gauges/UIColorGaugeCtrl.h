#pragma once

#include "ui/gauges/UIGaugeCtrlBase.h"

#include <vector>

namespace Engine {
class Graphic;
} // namespace Engine

namespace Tamsel {

/// A gauge that colours a graphic along a gradient.
class UIColorGaugeCtrl : public UIGaugeCtrlBase {
    DESCRIBED(UIColorGaugeCtrl, UIGaugeCtrlBase);

public:
    struct ColorGrad {
        float Border = 0;
        Engine::Color Color = Engine::Color::Black;

        RECORD(ColorGrad, Border, Color);
    };

    /// Its colour follows the ratio alone.
    void SetColor(Color) override {}
    void SetGaugeRatio(float ratio) override;
    float GaugeRatio() const override { return _grade; }

private:
    Color ColorAt(float ratio) const;

    Ref<Graphic> _gr;
    /// In ascending order of border.
    std::vector<ColorGrad> _colors;
    float _grade = 0;
};

} // namespace Tamsel
