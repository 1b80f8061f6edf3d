#pragma once

#include "battle/puzzle/panel/PanelBase.h"

namespace Tamsel::Battle::Puzzle {

/// A fixed cell of the board's terrain: never at rest, never linked, caught or moved.
class PanelOrnament : public PanelBase {
    DESCRIBED(PanelOrnament, PanelBase);

public:
    PanelStatus Status() const override { return PanelStatus::Ornament; }
    bool Ornament() const override { return true; }
    void Init(PanelType, Tamsel::Element) override {}
    void TransGenerate(PanelGenerateType, float, float) override {}
};

/// A panel that behaves as the base does.
class PanelColorSwitch : public PanelBase {
    DESCRIBED(PanelColorSwitch, PanelBase);
};

} // namespace Tamsel::Battle::Puzzle
