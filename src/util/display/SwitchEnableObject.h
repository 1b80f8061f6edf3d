/*
 * Holds the flag that picks the visible node; start applies it, and the toggle sends its opposite
 * through the same setter.
 */
#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Shows one of two nodes.
class SwitchEnableObject final : public Component {
    DESCRIBED(SwitchEnableObject, Component);

public:
    void OnSwitchObject() { OnSwicthObject(!_true); }
    void OnSwicthObject(bool b);

private:
    void WhenStarted() override { OnSwicthObject(_true); }

    bool _true = true;
    Ref<Node> _trueObject;
    Ref<Node> _falseObject;
};

} // namespace Tamsel
