#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shows with a thumb which part of a scroll view's content is in sight. It lies along the longer side of its node,
/// and hides the thumb while everything fits.
class Scrollbar : public Component {
    DESCRIBED(Scrollbar, Component);

public:
    /// `part` is in fractions of the content, from its lower left.
    void Show(const Rect& part);

private:
    Ref<Node> _thumb;
};

} // namespace Engine
