/*
 * Takes a panel through its vanishing, announcing its chained panels and each step of its state to
 * listeners.
 */
#include "story/introduction/battle/IntroductionPanelUI.h"

#include "engine/effects/Effect.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Introduct {

DESCRIBE(IntroductionPanelUI) {
    OPTIONAL_FIELDS(_panelObject, _nextPanels);
}

Ref<Collider> IntroductionPanelUI::GetCollider() const {
    return _panelObject ? _panelObject->GetComponent<Collider>() : nullptr;
}

void IntroductionPanelUI::DisablePanel() {
    if (_panelObject) {
        _panelObject->SetActive(false);
    }
    // The chain is handed on even when there is no visible panel to hide.
    _panelChainSubject(_nextPanels);
}

void IntroductionPanelUI::CreatePanelEffect() {
    ChangeState(IntroductionPanelState::Fade);
    // Without an effect, listeners hear Fade and Disable within this one call.
    if (!BishamonObject()) {
        ChangeState(IntroductionPanelState::Disable);
        return;
    }
    BishamonObject()->Owner().SetActive(true);
    Play();
    OnAnimationEnd().Add(this, [this] { ChangeState(IntroductionPanelState::Disable); });
}

void IntroductionPanelUI::ChangeState(IntroductionPanelState state) {
    // Set before the event, so listeners that read PanelState see the new value.
    PanelState = state;
    _panelStateSubject(state);
}

} // namespace Tamsel::Introduct
