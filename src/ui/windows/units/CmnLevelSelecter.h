#pragma once

#include "engine/ui/graphics/Text.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

/// Steps a number, such as a level or a quantity, between two bounds.
class CmnLevelSelecter : public CmnUIUnit {
    DESCRIBED(CmnLevelSelecter, CmnUIUnit);

public:
    /// Starts at the lower bound.
    void Init(int buttom, int upper);

    /// Setting it reports nothing, and does not clamp.
    int Level() const { return _now; }
    void SetLevel(int level);

    /// Locks the two single steps; the jumps to either end stay open.
    void SetLock(bool locked);
    void Move(int add);
    void Dispose() override;

    Action<int> OnValueMoved;
    int Buttom = 0;
    int Upper = 0;

    /// {0} is the level and {1} the upper bound.
    std::string LevelSelectTextFormat = "{0}";

private:
    void WhenCreated() override;

    UIButtonCtrl _downBtn;
    UIButtonCtrl _upBtn;
    UIButtonCtrl _maxBtn;
    UIButtonCtrl _resetBtn;
    Ref<Text> _text;
    int _now = 0;
};

using CmnLevelSelecterCtrl = CmnUnitCtrl<CmnLevelSelecter>;

} // namespace Tamsel
