#pragma once

#include "ui/gauges/UIGaugeCtrlBase.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// A gauge that fills an image.
class UIBarImageCtrl : public UIGaugeCtrlBase {
    DESCRIBED(UIBarImageCtrl, UIGaugeCtrlBase);

public:
    void SetColor(Color color) override;
    void SetGaugeRatio(float ratio) override;
    /// As it was set, unclamped.
    float GaugeRatio() const override { return _ratio; }
    /// How far the image is filled just now.
    float Amount() const;

protected:
    Ref<Image> _gauge;

private:
    /// The fill amounts at the ratios 0 and 1.
    Vec2 _range{0, 1};
    float _ratio = 0;
};

/// A filled image that rises slowly and drops at once.
class UIBarImageTweenCtrl : public UIBarImageCtrl {
    DESCRIBED(UIBarImageTweenCtrl, UIBarImageCtrl);

public:
    void SetGaugeRatio(float ratio) override;
    float GaugeRatio() const override { return Amount(); }

private:
    Subscription _rise;
};

} // namespace Tamsel
