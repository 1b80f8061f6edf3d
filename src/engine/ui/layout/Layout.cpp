/*
 * Queues the top node of each layout tree that changed and rebuilds the queued trees in the layout
 * phase. MarkDirty climbs to the outermost group, Flush drains the queue in passes, and Rebuild
 * walks a tree from the top down, first for widths and then for heights, since a height may depend
 * on a settled width. Queue, counter and the root under way live in one object per run.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

#include <algorithm>

namespace Engine {

Vec2 FractionFromTopLeft(Alignment alignment) {
    constexpr int PerRow = 3;
    const int index = static_cast<int>(alignment);
    // BottomLeft has index 6, so column 0 and row 2, which gives (0, 1).
    return Vec2(Vec2i(index % PerRow, index / PerRow)) / 2.0f;
}

namespace Layout {
namespace {

/// One tree's new size can unsettle another; rules that contradict each other must not hang the frame.
constexpr int MostPasses = 8;

struct Pending {
    Pending() {
        Runtime::At(Phase::Layout).Add([this] {
            beforeFlush();
            Flush();
        });
    }

    Event<> beforeFlush;
    std::vector<Ref<Node>> nodes;
    // The root being rebuilt. Its own layout moves and resizes nodes, and the marks that come back
    // to this root from that must not queue it again.
    const Node* underWay = nullptr;
    int rebuildCount = 0;
};

PerRun<Pending> pending;

// The climb ends at the first parent without an enabled group, so a group above such a plain node
// belongs to another tree.
Node& OutermostGroup(Node& node) {
    const Ref<Node> parent = node.Parent();
    return parent && FindEnabled<LayoutGroup>(*parent) ? OutermostGroup(*parent) : node;
}

enum class Reach { Groups, Everything };

// The node is fitted before its group runs, because the group reads that size, and children follow
// once the group has sized them. With Reach::Groups the walk ends at a node without a group.
void Arrange(Node& node, Axis axis, Reach reach) {
    if (SizeFitter::Fits(node, axis)) {
        SetExtent(node, axis, PreferredSize(node, axis));
    }
    LayoutGroup* group = FindEnabled<LayoutGroup>(node);
    if (group) {
        group->Arrange(axis);
    }
    if (group || reach == Reach::Everything) {
        for (const auto& child : node.OwnedChildren()) {
            if (child->ActiveSelf()) {
                Arrange(*child, axis, reach);
            }
        }
    }
}

void Rebuild(Node& node, Reach reach) {
    // The earlier root is put back afterwards, so a RebuildNow called from within another rebuild
    // does not lose its mark.
    const Node* outer = std::exchange(pending->underWay, &node);
    Arrange(node, AxisX, reach);
    Arrange(node, AxisY, reach);
    pending->underWay = outer;
    ++pending->rebuildCount;
}

} // namespace

void MarkDirty(Node& node) {
    Node& root = OutermostGroup(node);
    // Only the last entry is compared, which catches a run of changes in one tree; Flush removes
    // the other duplicates.
    if (&root != pending->underWay && (pending->nodes.empty() || pending->nodes.back() != &root)) {
        pending->nodes.emplace_back(root);
    }
}

void RebuildNow(Node& node) {
    Rebuild(node, Reach::Everything);
}

void Flush() {
    for (int pass = 0; pass < MostPasses && !pending->nodes.empty(); ++pass) {
        // Leaves an empty queue for what these rebuilds mark, which the next pass takes up. What
        // is still queued after the last pass waits for the next Flush.
        std::vector<Ref<Node>> due = std::exchange(pending->nodes, {});
        std::erase_if(due, [](const Ref<Node>& node) { return !node || !node->ActiveInHierarchy(); });
        // Brings equal nodes together, as std::unique needs, and makes the order independent of
        // who was marked first.
        std::ranges::sort(due, {}, [](const Ref<Node>& node) { return node->InstanceId(); });
        due.erase(std::unique(due.begin(), due.end()), due.end());
        for (const Ref<Node>& node : due) {
            Rebuild(*node, Reach::Groups);
        }
    }
}

Event<>& BeforeFlush() {
    return pending->beforeFlush;
}

float PreferredSize(const Node& node, Axis axis) {
    const IContentSize* content = FindEnabled<IContentSize>(node);
    const float size = content ? content->PreferredSize(axis) : node.Size()[axis];
    const LayoutElement* element = FindEnabled<LayoutElement>(node);
    return element ? element->Limit(size, axis) : size;
}

int RebuildCount() {
    return pending->rebuildCount;
}

bool IsStretched(const Node& node, Axis axis) {
    return node.AnchorMin()[axis] != node.AnchorMax()[axis];
}

void SetExtent(Node& node, Axis axis, float extent) {
    const Ref<Node> parent = node.Parent();
    const float span = parent ? (node.AnchorMax() - node.AnchorMin())[axis] * parent->Size()[axis] : 0;
    Vec2 sizeDelta = node.SizeDelta();
    // The size delta is what the node has beyond the span of its anchors: stretched over a parent
    // of 300, an extent of 280 is stored as -20.
    sizeDelta[axis] = extent - span;
    node.SetSizeDelta(sizeDelta);
}

} // namespace Layout
} // namespace Engine
