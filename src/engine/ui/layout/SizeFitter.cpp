/*
 * Records on which axes a node takes the size of its content. The resizing is done by the layout
 * pass, which asks Fits for each node it visits; this code only answers, queues the node after a
 * change, and gives a new node a fitter where one is needed.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

DESCRIBE(SizeFitter) {
    FIELDS(_width, _height);
}

void SizeFitter::SetFit(bool width, bool height) {
    _width = width;
    _height = height;
    WhenFieldsChanged();
}

bool SizeFitter::Fits(const Node& node, Axis axis) {
    const SizeFitter* fitter = Layout::FindEnabled<SizeFitter>(node);
    return fitter && (axis == AxisX ? fitter->_width : fitter->_height);
}

void SizeFitter::AddWhereUnsized(Node& node) {
    // A fitter that is already there keeps its settings.
    if (node.GetComponent<SizeFitter>()) {
        return;
    }
    const Ref<Node> parent = node.Parent();
    const LayoutGroup* group = parent ? Layout::FindEnabled<LayoutGroup>(*parent) : nullptr;
    // Anchors that lie together add nothing to the size, so a delta of 0 means no extent at all.
    // An axis that the parent's group would size is left to that group.
    const auto isUnsized = [&](Axis axis) {
        return node.SizeDelta()[axis] == 0 && !Layout::IsStretched(node, axis) && !(group && group->Sizes(node, axis));
    };
    if (isUnsized(AxisX) || isUnsized(AxisY)) {
        node.AddComponent<SizeFitter>()->SetFit(isUnsized(AxisX), isUnsized(AxisY));
    }
}

void SizeFitter::WhenNodeChanged(NodeChange change) {
    // A rectangle set from outside may differ from what the content needs, so the node is fitted
    // again.
    if (change == NodeChange::Rectangle) {
        WhenFieldsChanged();
    }
}

} // namespace Engine
