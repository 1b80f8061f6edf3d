#pragma once

#include "Prelude.h"

namespace Tamsel {

/// A place that takes things in and gives them its layer and its place in the drawing order.
class BehaviourLayerSetAnchor final : public Component {
    DESCRIBED(BehaviourLayerSetAnchor, Component);

public:
    std::string SortingLayer;
    int OderInLayer = 0;

    /// The component's node keeps its local position and scale.
    void SetBehaviour(const Ref<Component>& component);
};

} // namespace Tamsel
