#pragma once

#include "Prelude.h"
#include "engine/core/Property.h"

namespace Tamsel::Introduct {

class IntroductionPanelUI;

/// Where one panel of the opening demo stands, and the demo as a whole: waiting for a tap, running a chain, or done.
ENUM(IntroductionPanelState, int32_t, Idle, Wait, Fade, Disable);

/// The opening demo's state for one run: the wave, the demo's state and the panels that wait to vanish, in the order
/// in which they were reserved, with the time left until the next one goes.
class IntroductionBattleData {
public:
    /// Moves to wave `number` and forgets the reservations of the one before.
    void SetWave(int number);
    int GetWave() const { return _waveNumber.Value(); }

    void SetPanelState(IntroductionPanelState state) { _panelState.SetValue(state); }
    IntroductionPanelState GetPanelState() const { return _panelState.Value(); }

    /// Reserves a panel once; a panel reserved already is left where it stands in the order.
    void AddPanelUI(const Ref<IntroductionPanelUI>& panel);
    bool ExistNextDeleteList() const { return _panelIndex < static_cast<int>(_panelUIs.size()); }

    /// The next reserved panel, which is then no longer next.
    Ref<IntroductionPanelUI> GetNextDeletePanelUI();
    const std::vector<Ref<IntroductionPanelUI>>& PanelUIs() const { return _panelUIs; }

    void SetNextDeleteTime(float seconds) { _nextDeleteTime.SetValue(std::max(seconds, 0.0f)); }
    void TimePass(float elapsed) { SetNextDeleteTime(_nextDeleteTime.Value() - elapsed); }
    float NextDeleteTime() const { return _nextDeleteTime.Value(); }

    // Each of these hears the value at once, then every change to another one.

    Subscription OnWaveNumberChange(Action<int> listener) { return _waveNumber.Subscribe(std::move(listener)); }
    Subscription OnPanelStateChange(Action<IntroductionPanelState> listener) {
        return _panelState.Subscribe(std::move(listener));
    }
    Subscription OnDeleteTimeChange(Action<float> listener) { return _nextDeleteTime.Subscribe(std::move(listener)); }

    /// Hears each newly reserved panel.
    Subscription OnPanelUI(Action<Ref<IntroductionPanelUI>> listener) {
        return _panelUISubject.Add(std::move(listener));
    }

private:
    Property<int> _waveNumber;
    Property<IntroductionPanelState> _panelState;
    std::vector<Ref<IntroductionPanelUI>> _panelUIs;
    Event<Ref<IntroductionPanelUI>> _panelUISubject;
    int _panelIndex = 0;
    Property<float> _nextDeleteTime;
};

} // namespace Tamsel::Introduct
