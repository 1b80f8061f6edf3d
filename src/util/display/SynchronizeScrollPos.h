#pragma once

#include "Prelude.h"

namespace Engine {
class ScrollView;
} // namespace Engine

namespace Tamsel {

/// Makes scroll views follow another one.
class SynchronizeScrollPos final : public Component {
    DESCRIBED(SynchronizeScrollPos, Component);

private:
    void WhenEnabled() override;
    void Follow(Vec2 position) const;

    Ref<ScrollView> _srcScrollRect;
    std::vector<Ref<ScrollView>> _dstScrollRects;
};

} // namespace Tamsel
