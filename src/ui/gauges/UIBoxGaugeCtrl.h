#pragma once

#include "ui/gauges/UIGaugeCtrlBase.h"

#include <vector>

namespace Tamsel {

/// A row of boxes of which the ratio, rounded up, are lit. A box may have a gauge of its own, and an animator with the
/// states On, Full and Off.
class UIBoxGaugeCtrl : public UIUnitGaugeCtrlBase {
    DESCRIBED(UIBoxGaugeCtrl, UIUnitGaugeCtrlBase);

public:
    /// Shows that many boxes, all dark.
    void SetLimit(int num) override;
    void SetGaugeRatio(float ratio) override;
    float GaugeRatio() const override { return _ratio; }
    /// The boxes keep their own colours.
    void SetColor(Color) override {}

private:
    struct NodeCtrl {
        void Init() const;
        void SetActive(bool active) const;
        void SetRatio(float ratio) const;
        /// `delay` is the share of the state from which it plays.
        void Play(const char* anime, float delay) const;

        Ref<Node> Gauge;
    };

    void WhenCreated() override;
    void AddBox();
    void ArrangeBoxes();
    void SetGauge(float gauge);

    Ref<Node> _anchor;
    Ref<Node> _first;
    Ref<Node> _countPrefab;
    float _span = 0.1f;
    /// The most boxes; 0 is no bound.
    int _limit = 0;
    Ref<Node> _fullEffectObject;

    std::vector<NodeCtrl> _buff;
    int _num = 0;
    int _dispMax = 0;
    float _ratio = 0;
};

} // namespace Tamsel
