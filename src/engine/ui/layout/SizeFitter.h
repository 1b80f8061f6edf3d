#pragma once

#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Keeps its node as wide or as high as its text or layout group needs.
class SizeFitter : public Component {
    DESCRIBED(SizeFitter, Component);

public:
    void SetFit(bool width, bool height);

    /// The node has an enabled fitter for that axis.
    static bool Fits(const Node& node, Axis axis);

    /// Fits the node on each axis for which nothing gives it a size: neither content, its anchors nor the group above.
    static void AddWhereUnsized(Node& node);

    void WhenFieldsChanged() override { Layout::MarkDirty(Owner()); }

private:
    void WhenEnabled() override { WhenFieldsChanged(); }
    void WhenNodeChanged(NodeChange change) override;

    bool _width = false;
    bool _height = false;
};

} // namespace Engine
