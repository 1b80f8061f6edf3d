#pragma once

#include "Prelude.h"

namespace Engine {
class Animator;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {

/// The window that holds up an item in a story until the player taps on. It arrives with "In", waits in its wait
/// state and leaves with its end state; once its rectangle has risen to the top of the display it removes itself.
class ScenarioItemWindow : public Component {
    DESCRIBED(ScenarioItemWindow, Component);

public:
    /// A copy of the icon's template under the anchor; its image and animator become the window's icon.
    void InstantiateItem(const Ref<Node>& prefab);
    void SetIcon(std::shared_ptr<const Sprite> sprite);
    void SetSize(Vec2 size);
    void Play(const std::string& state);

    const Ref<Node>& ItemAnchor() const { return _itemAnchor; }
    /// The rectangle that the size applies to: the window's own choice, else the icon's; none without either.
    Ref<Node> ItemRect() const;
    Ref<Node> RectTrans() const { return _rectTrans ? _rectTrans : Ref(&Owner()); }
    const Ref<Animator>& ItemAnimator() const { return _itemAnimator; }
    const std::string& EndAnimation() const { return _endAnimationName; }
    bool IsWait() const { return _isWait; }
    bool IsFinished() const { return _isFinished; }

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<Node> _itemAnchor;
    Ref<Node> _itemRect;
    Ref<Animator> _animator;
    std::string _waitAnimationName = "Loop";
    std::string _endAnimationName = "End";
    Ref<Image> _itemIcon;
    Ref<Animator> _itemAnimator;
    Ref<Node> _rectTrans;
    bool _isWait = false;
    bool _isFinished = false;
};

} // namespace Tamsel
