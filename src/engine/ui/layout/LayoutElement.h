#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Tells the group above, and the node's own size fitter, how to treat the node.
class LayoutElement : public Component {
    DESCRIBED(LayoutElement, Component);

public:
    /// The group leaves the node where it is.
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

    /// Its share of the room that the other children of a row or column leave; 0 keeps its own size.
    float Flex() const { return _flex; }
    void SetFlex(float flex);

    /// Bounds for a size that is worked out. A greatest size of 0 is no bound.
    void SetLimits(Vec2 minSize, Vec2 maxSize);
    float Limit(float size, Axis axis) const;

    void WhenFieldsChanged() override { Layout::MarkDirty(Owner()); }

private:
    void WhenEnabled() override { WhenFieldsChanged(); }
    void WhenDisabled() override { WhenFieldsChanged(); }

    bool _ignoreLayout = false;
    float _flex = 0;
    Vec2 _minSize{0};
    Vec2 _maxSize{0};
};

} // namespace Engine
