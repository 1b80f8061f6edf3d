/*
 * Keeps the queue of panels due to vanish: new reservations go to its end, an index marks the next
 * one, and a wave change resets both.
 */
#include "story/introduction/battle/IntroductionBattleData.h"

#include "story/introduction/battle/IntroductionPanelUI.h"

namespace Tamsel::Introduct {

void IntroductionBattleData::SetWave(int number) {
    _waveNumber.SetValue(number);
    _panelUIs.clear();
    _panelIndex = 0;
    SetNextDeleteTime(0);
}

// Panels already taken stay listed, so none can be reserved twice within a wave.
void IntroductionBattleData::AddPanelUI(const Ref<IntroductionPanelUI>& panel) {
    if (std::ranges::find(_panelUIs, panel) != _panelUIs.end()) {
        return;
    }
    _panelUIs.push_back(panel);
    _panelUISubject(panel);
}

Ref<IntroductionPanelUI> IntroductionBattleData::GetNextDeletePanelUI() {
    return _panelUIs.at(_panelIndex++);
}

} // namespace Tamsel::Introduct
