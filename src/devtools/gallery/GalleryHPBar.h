#pragma once

#include "battle/core/score/ScoreValues.h"
#include "ui/counters/UICountDisplayCtrl.h"
#include "ui/gauges/UIHPBar.h"

namespace Tamsel {

/// An HP bar with hit points of its own, for the gallery.
class GalleryHPBar : public UIHPBar {
    DESCRIBED(GalleryHPBar, UIHPBar);

public:
    void Change(int amount) { _hp.add(amount); }

private:
    void WhenCreated() override;
    void EachFrame() override { UpdateMove(); }
    void OnUpdateHPDisplay() override { _label.Set(_hp.Value(), _hp.Max()); }

    UICountDisplayCtrl _label;
    Battle::ScoreIntRange _hp;
};

} // namespace Tamsel
