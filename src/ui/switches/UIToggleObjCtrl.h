#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Two sets of nodes, of which one is shown.
class UIToggleObjCtrl : public Component {
    DESCRIBED(UIToggleObjCtrl, Component);

public:
    void SetON(bool on);

private:
    std::vector<Ref<Node>> _on;
    std::vector<Ref<Node>> _off;
};

} // namespace Tamsel
