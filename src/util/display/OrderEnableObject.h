#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Shows one of several nodes, and steps through them in a circle.
class OrderEnableObject final : public Component {
    DESCRIBED(OrderEnableObject, Component);

public:
    void OnNextObject() { StepBy(1); }
    void OnPrevObject() { StepBy(Count() - 1); }

private:
    void WhenStarted() override { Show(_defaultIndex < Count() ? _defaultIndex : 0); }
    int Count() const { return static_cast<int>(_orderedObjects.size()); }
    void StepBy(int steps);
    void Show(int index);

    int _defaultIndex = 0;
    std::vector<Ref<Node>> _orderedObjects;
    int _index = 0;
};

} // namespace Tamsel
