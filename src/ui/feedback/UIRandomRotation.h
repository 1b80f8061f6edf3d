#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Turns nodes to random angles, so that an effect does not look the same each time.
class UIRandomRotation : public Component {
    DESCRIBED(UIRandomRotation, Component);

public:
    void RotationObjects();
    static void RotationObject(const Ref<Node>& node);

private:
    void WhenCreated() override;
    void WhenEnabled() override;

    std::vector<Ref<Node>> _rotateObjects;
    bool _isInitializedAwake = false;
    bool _isInitializedOnEnable = false;
};

} // namespace Tamsel
