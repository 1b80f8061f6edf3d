#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "ui/lists/ScrollDirection.h"

#include <map>

namespace Tamsel {

/// Makes, refreshes and takes back the nodes of a UIScrollViewCtrl.
class IUIScrollViewNodeFactory {
public:
    virtual ~IUIScrollViewNodeFactory() = default;

    virtual Vec2 NodeSize() const = 0;
    /// The number of entries.
    virtual int Limit() const = 0;
    /// After a null answer the list asks again with its next update.
    virtual Ref<Node> Use(int index, const Ref<Node>& parent) = 0;
    virtual void UnUse(const Ref<Node>& node) = 0;
    virtual void Update(int index, const Ref<Node>& node) = 0;
};

/// A light recycling list that a screen holds. It asks a factory for the nodes in view, and two more.
class UIScrollViewCtrl : public Trackable {
public:
    void Init(Ref<IUIScrollViewNodeFactory> factory);
    /// Follows a change of the entries or of their number.
    void UpdateDisplay();
    /// Destroys the nodes, rather than giving them back.
    void Clear();

    RECORD(UIScrollViewCtrl, _direction, _scroll, _contents, _span, _lockSpeed);

private:
    bool IsHorizontal() const { return _direction == ScrollDirection::Horizontal; }
    float Along(Vec2 size) const { return IsHorizontal() ? size.x : size.y; }
    void ApplyLimit();
    void FollowScroll();
    void AddNode(int index);

    ScrollDirection _direction = ScrollDirection::Vertical;
    Ref<ScrollView> _scroll;
    Ref<Node> _contents;
    int _span = 0;
    /// Kept for the templates that set it; the list scrolls at the view's own pace.
    float _lockSpeed = 50;

    Ref<IUIScrollViewNodeFactory> _factory;
    int _dispLimit = 0;
    int _idLimit = 0;
    float _nodeSise = 0;
    /// The first entry in view at the last update; -1 before the first.
    int _preDisplayId = -1;
    std::map<int, Ref<Node>> _nodes;
};

} // namespace Tamsel
