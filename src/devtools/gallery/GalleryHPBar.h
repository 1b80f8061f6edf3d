#pragma once

#include "ui/counters/UICountDisplayCtrl.h"
#include "ui/gauges/UIHPBar.h"
#include "util/containers/ScoreValues.h"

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
