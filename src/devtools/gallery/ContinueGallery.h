#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
}

namespace Tamsel::Multi {
class MultiBattleRankingUI;
class MultiContinueWindow;
} // namespace Tamsel::Multi

namespace Tamsel {

/// The gallery's page with a shared battle's continue window and contribution ranking. A fall opens the window with the
/// free continue some seconds ahead and tells the choice made in it; the ranking shows a room of five players in which
/// the player stands second.
class ContinueGallery : public Component {
    DESCRIBED(ContinueGallery, Component);

    void WhenStarted() override;
    void Fall(int seconds);
    void ShowRanking();
    void HideRanking();

    Ref<Multi::MultiContinueWindow> _window;
    Ref<Multi::MultiBattleRankingUI> _ranking;
    Ref<Text> _status;
};

} // namespace Tamsel
