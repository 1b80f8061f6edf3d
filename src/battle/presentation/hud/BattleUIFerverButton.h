#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/gauges/UIBarImageCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class PlayModuleSyncShot;
class UIGaugeEffectCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// The fever gauge as a bar and a percentage, its full mark, and the button that starts fever once the flow allows it.
class BattleUIFerverButton final : public Component {
    DESCRIBED(BattleUIFerverButton, Component);

public:
    void Init();
    /// The party's fever value, 1 being full.
    void Fever(float rate);
    void EnableButton();
    void DisableButton();
    void OnFeverButton();

    Function<bool()> OnFeverButtonCallback;

private:
    static bool InFeverMode();

    Ref<Node> _fullGaugeObj;
    Ref<UIGaugeCtrlBase> _gaugeUI;
    Ref<Text> _parcent;
    UIButtonCtrl _btnFever;
    Subscription _refused;
    Ref<PlayModuleSyncShot> _inFeverDir;
};

/// The seconds of fever that are left, rounded up.
class BattleUIFerverTimer final : public Component {
    DESCRIBED(BattleUIFerverTimer, Component);

public:
    void CountDown(float seconds);
    void SetLimitTime(int seconds) { _limitTime = static_cast<float>(seconds); }
    float LimitTime() const { return _limitTime; }

private:
    Ref<Text> _number;
    float _limitTime = 10;
};

/// A bar whose edge effect sits where the fill ends.
class BattleUIFeverGauge final : public UIBarImageCtrl {
    DESCRIBED(BattleUIFeverGauge, UIBarImageCtrl);

public:
    void SetGaugeRatio(float ratio) override;

private:
    Ref<UIGaugeEffectCtrl> _effect;
};

} // namespace Tamsel::Battle::Presentation
