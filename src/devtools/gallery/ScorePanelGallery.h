#pragma once

#include "Prelude.h"

namespace Tamsel::Battle::UI::Result {
class ResultUI;
}

namespace Tamsel {

/// The gallery's page with the battle's score panel: it fades in with a few rows, and its next button sends it out and
/// brings it back.
class ScorePanelGallery : public Component {
    DESCRIBED(ScorePanelGallery, Component);

    void WhenStarted() override;
    void Show();

    Ref<Battle::UI::Result::ResultUI> _panel;
};

} // namespace Tamsel
