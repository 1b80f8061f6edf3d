#pragma once

#include "Prelude.h"

namespace Tamsel::GachaDebug {

/// Brings up just enough of the game for a template of the gacha side to run in a development scene of its own,
/// without the title and the rest.
class GachaDebug : public Component {
    DESCRIBED(GachaDebug, Component);

private:
    void WhenStarted() override;
    Routine BringUp();

    Ref<Node> _prefab;
};

} // namespace Tamsel::GachaDebug
