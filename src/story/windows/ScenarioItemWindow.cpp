/*
 * Drives the item window's animation and dresses it with an icon. InstantiateItem has to come
 * before SetIcon, which does nothing until there is an image to write to. Callers start a state
 * with Play and then follow IsWait and IsFinished, which are refreshed once a frame.
 */
#include "story/windows/ScenarioItemWindow.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel {

namespace {

/// A window whose rectangle has been raised this far has left the display.
constexpr float OutOfDisplayY = -1800;

} // namespace

DESCRIBE(ScenarioItemWindow) {
    FIELDS(_itemAnchor, _waitAnimationName, _endAnimationName);
    OPTIONAL_FIELDS(_itemRect, _animator, _rectTrans);
    type.States("_animator", {"In", "Loop", "End"});
}

void ScenarioItemWindow::WhenCreated() {
    if (!_animator) {
        _animator = Owner().GetComponent<Animator>();
    }
}

void ScenarioItemWindow::InstantiateItem(const Ref<Node>& prefab) {
    // Cleared first, so that a missing template or anchor leaves no reference to the icon of an
    // earlier call.
    _itemIcon = nullptr;
    _itemAnimator = nullptr;
    if (!prefab || !_itemAnchor) {
        return;
    }
    const Ref<Node> icon = Instantiate(prefab, _itemAnchor);
    _itemIcon = icon->GetComponentInChildren<Image>();
    _itemAnimator = icon->GetComponentInChildren<Animator>();
}

void ScenarioItemWindow::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_itemIcon) {
        _itemIcon->SetSprite(std::move(sprite));
    }
}

Ref<Node> ScenarioItemWindow::ItemRect() const {
    if (_itemRect) {
        return _itemRect;
    }
    // Before InstantiateItem has found an image, and with no rectangle set, this is empty and
    // SetSize changes nothing.
    return _itemIcon ? Ref(&_itemIcon->Owner()) : Ref<Node>();
}

void ScenarioItemWindow::SetSize(Vec2 size) {
    if (const Ref<Node> rect = ItemRect()) {
        rect->SetSize(size);
    }
}

void ScenarioItemWindow::Play(const std::string& state) {
    if (_animator) {
        _animator->Play(state);
    }
}

void ScenarioItemWindow::EachFrame() {
    if (_animator) {
        const auto state = _animator->CurrentState(0);
        // Both flags follow layer 0 by state name, so right after Play they still tell of the last
        // frame's state. Without an animator they stay false.
        _isWait = state.IsName(_waitAnimationName);
        _isFinished = state.IsName(_endAnimationName);
    }
    if (RectTrans()->AnchoredPosition().y >= OutOfDisplayY) {
        Destroy(Owner());
    }
}

} // namespace Tamsel
