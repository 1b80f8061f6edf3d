#pragma once

#include "story/introduction/battle/IntroductionBattleData.h"
#include "util/playback/BishamonCtrl.h"

namespace Engine {
class Collider;
}

namespace Tamsel::Introduct {

/// One board panel of the opening demo, and its vanishing effect. Deleted, it hides its visible panel, hands on the
/// panels chained to it and plays the effect; it is done once the effect has ended.
class IntroductionPanelUI : public BishamonCtrl {
    DESCRIBED(IntroductionPanelUI, BishamonCtrl);

public:
    /// The tap target: the collider of the visible panel.
    Ref<Collider> GetCollider() const;

    /// Hides the visible panel and hands on the panels that go after this one.
    virtual void DisablePanel();

    /// Plays the vanishing effect: the panel fades, and is done when the effect ends, or at once without one.
    virtual void CreatePanelEffect();

    /// Sets the state without telling anyone.
    void UpdatePanelState(IntroductionPanelState state) { PanelState = state; }

    const std::vector<Ref<IntroductionPanelUI>>& NextPanels() const { return _nextPanels; }
    Event<std::vector<Ref<IntroductionPanelUI>>>& OnPanelChained() { return _panelChainSubject; }
    Event<IntroductionPanelState>& OnPanelStateChanged() { return _panelStateSubject; }

    IntroductionPanelState PanelState = IntroductionPanelState::Idle;

private:
    void ChangeState(IntroductionPanelState state);

    Ref<Node> _panelObject;
    std::vector<Ref<IntroductionPanelUI>> _nextPanels;
    Event<std::vector<Ref<IntroductionPanelUI>>> _panelChainSubject;
    Event<IntroductionPanelState> _panelStateSubject;
};

} // namespace Tamsel::Introduct
