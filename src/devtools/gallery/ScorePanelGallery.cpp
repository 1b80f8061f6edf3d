/*
 * Shows a score panel again and again: closing it fades it out, and 1.5 seconds later Show fills
 * it and fades it in.
 */
#include "devtools/gallery/ScorePanelGallery.h"

#include "battle/presentation/result/ResultUI.h"
#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"

namespace Tamsel {

DESCRIBE(ScorePanelGallery) {
    FIELDS(_panel);
}

void ScorePanelGallery::WhenStarted() {
    _panel->OnRisultUIClose = Bind(this, [this] {
        // A close reported in any other step is ignored and starts no new round.
        if (_panel->CurrentStep() == Battle::UI::Result::ResultUI::Step::Idle) {
            _panel->FadeOut();
            UntilDisabled(AfterSeconds(1.5f, Bind(this, &ScorePanelGallery::Show)));
        }
    });
    Show();
}

void ScorePanelGallery::Show() {
    _panel->MakeScore("Max link", 18);
    _panel->MakeScore("Turns", 7);
    _panel->MakeScore("Fever", "2 times");
    _panel->MakeCharaScore(nullptr, nullptr);
    _panel->FadeIn();
}

} // namespace Tamsel
