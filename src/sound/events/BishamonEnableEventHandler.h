#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Plays a particle effect's sound whenever it is enabled.
class BishamonEnableEventHandler final : public Component {
    DESCRIBED(BishamonEnableEventHandler, Component);

public:
    std::string cueSheetName;

protected:
    void WhenEnabled() override;
};

} // namespace Tamsel
