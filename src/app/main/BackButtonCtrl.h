#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Gives the back key to the top window or the current screen, or says why it does nothing just now.
class BackButtonCtrl : public Component {
    void EachFrame() override;
};

} // namespace Tamsel
