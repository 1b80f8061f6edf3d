/*
 * Keeps factory-made nodes only for the entries near the view. Init() must come first, as it sets
 * the factory and the node size that the rest divides by. It places no nodes itself: they appear
 * with the first UpdateDisplay() or scroll event, through FollowScroll().
 */
#include "ui/lists/UIScrollViewCtrl.h"

namespace Tamsel {

namespace {

constexpr int SparePlaces = 2;

} // namespace

void UIScrollViewCtrl::Init(Ref<IUIScrollViewNodeFactory> factory) {
    Clear();
    _factory = std::move(factory);
    _scroll->SetHorizontal(IsHorizontal());
    _scroll->SetVertical(!IsHorizontal());
    _nodeSise = Along(_factory->NodeSize()) + static_cast<float>(_span);
    // With nodes of 90, a span of 10 and a viewport of 450, 4 whole places fit, and the limit is
    // 6.
    _dispLimit = Math::FloorToInt(Along(_scroll->Viewport()->Size()) / _nodeSise) + SparePlaces;
    // Without this, a second Init() would leave two subscriptions.
    _scroll->OnValueChanged.RemoveAll(this);
    _scroll->OnValueChanged.Add(this, [this](Vec2) { FollowScroll(); });
    ApplyLimit();
}

void UIScrollViewCtrl::UpdateDisplay() {
    ApplyLimit();
    FollowScroll();
    for (const auto& [index, node] : std::map(_nodes)) {
        _factory->Update(index, node);
    }
}

void UIScrollViewCtrl::Clear() {
    for (const auto& [index, node] : std::exchange(_nodes, {})) {
        Destroy(node);
    }
    _preDisplayId = -1;
}

void UIScrollViewCtrl::ApplyLimit() {
    _idLimit = _factory->Limit();
    Vec2 size = _contents->SizeDelta();
    (IsHorizontal() ? size.x : size.y) = static_cast<float>(_idLimit) * _nodeSise;
    _contents->SetSizeDelta(size);
}

void UIScrollViewCtrl::FollowScroll() {
    if (!_factory) {
        return;
    }
    // Scrolling forward moves the content left or up, so x is negated and y is not. At 250 with
    // places of 100 and a limit of 6, entries 2 to 7 are kept.
    const float scrolled = Along(_contents->AnchoredPosition() * Vec2(-1, 1));
    const int first = Math::FloorToInt(scrolled / _nodeSise);
    const int end = std::min(first + _dispLimit, _idLimit);
    // Iterates over a copy, since the loop erases from _nodes. Nodes are given back before new
    // ones are asked for.
    for (const auto& [index, node] : std::map(_nodes)) {
        if (index < first || index >= end) {
            _nodes.erase(index);
            _factory->UnUse(node);
        }
    }
    // Pulled past its start, the list has places before the first entry.
    for (int index = std::max(first, 0); index < end; ++index) {
        if (!_nodes.contains(index)) {
            AddNode(index);
        }
    }
    _preDisplayId = first;
}

void UIScrollViewCtrl::AddNode(int index) {
    if (const Ref<Node> node = _factory->Use(index, _contents)) {
        const float offset = static_cast<float>(index) * _nodeSise;
        node->SetAnchoredPosition(IsHorizontal() ? Vec2(offset, 0) : Vec2(0, -offset));
        node->SetSiblingIndex(index);
        _nodes[index] = node;
    }
}

} // namespace Tamsel
