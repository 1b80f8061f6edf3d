/*
 * Declares a page that spreads one slider's ratio over many widgets, and a small counter that its
 * base class tells of each new count. The page holds its digit and count displays by value and
 * refers to the other widgets.
 */
#pragma once

#include "ui/counters/UICountDisplayCtrl.h"
#include "ui/counters/UINumberImageCtrl.h"
#include "ui/counters/UIPopCounterBase.h"

#include <vector>

namespace Engine {
class Slider;
} // namespace Engine

namespace Tamsel {

class AnimatorCtrl;
class UIGaugeCtrlBase;
class UIGaugeEffectCtrl;
class UILabelsLadder;
class UITilingImage;
class UIUnitGaugeCtrlBase;
class UIUserExpObj;

/// A pop-up counter that writes its count in inline sprites.
class GalleryPopCounter : public UIPopCounterBase {
    DESCRIBED(GalleryPopCounter, UIPopCounterBase);

    void OnUpdateCounter(int count) override;
};

/// The gallery's page with gauges and counters.
class GaugeGallery : public Component {
    DESCRIBED(GaugeGallery, Component);

    void WhenStarted() override;
    void ShowRatio(float ratio);
    void GainExperience();
    void Heal();
    void StackLabels();

    Ref<Slider> _slider;
    std::vector<Ref<UIGaugeCtrlBase>> _gauges;
    Ref<UIGaugeEffectCtrl> _tip;
    // Takes units, not a share: the ratio is multiplied by its limit first.
    Ref<UIUnitGaugeCtrlBase> _boxes;
    Ref<UITilingImage> _stars;
    UINumberImageCtrl _digits;
    UICountDisplayCtrl _count;
    Ref<UIUserExpObj> _experience;
    // Held by its base type, so the page does not depend on how the count is drawn.
    Ref<UIPopCounterBase> _counter;
    Ref<UILabelsLadder> _ladder;
    // A prefab; each rung of the ladder gets a copy of it.
    Ref<AnimatorCtrl> _label;
};

} // namespace Tamsel
