/*
 * Moves a node from its present placement to a stored one with a tween. Play records the start and
 * the goal, the tween's steps blend between them, and completion sets the goal exactly before the
 * end handlers are called. The stored goal also serves as the playing flag.
 */
#include "util/playback/PositioningCtrl.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {
namespace {

/// Each angle in [-180, 180), so that a swing passes through 0.
Vec3 Signed(Vec3 degrees) {
    constexpr float FullTurn = 360;
    // 350 gives floor(0.97 + 0.5) = 1 turn and becomes -10; 180 gives floor(1.0) = 1 and becomes
    // -180.
    return degrees - FullTurn * glm::floor(degrees / FullTurn + 0.5f);
}

} // namespace

DESCRIBE(PositioningCtrl) {
    FIELDS(_values, _defValue, _seconds);
}

void PositioningCtrl::Play(float delay) {
    Play(_defValue, delay);
}

void PositioningCtrl::Play(const std::string& name, float) {
    Play(Find(name), 0.0f);
}

void PositioningCtrl::Play(const std::optional<PositionValue>& value, float delay) {
    Halt();
    if (!value) {
        return;
    }
    _oldpos = Owner().LocalPosition();
    // Only the start is brought into the signed range, the goal is used as stored: from 350, read
    // as -10, to a goal of 10 the node turns 20 degrees through 0.
    _oldrot = Signed(Owner().LocalEulerAngles());
    _gole = value;
    Tween::Value(Owner(), 0, 1, _seconds, Bind(this, &PositioningCtrl::UpdatePosition),
                 {.ease = Ease::InQuad, .delay = delay, .onComplete = Bind(this, &PositioningCtrl::OnComplete)});
}

void PositioningCtrl::ResetPosition(const std::string& name) {
    if (const auto value = name.empty() ? _defValue : Find(name)) {
        Halt();
        Owner().SetLocalPosition(value->_position);
        Owner().SetLocalEulerAngles(value->_rotate);
    }
}

std::optional<PositionValue> PositioningCtrl::Find(const std::string& name) const {
    const auto found = std::ranges::find(_values, name, &PositionValue::_key);
    return found == _values.end() ? std::nullopt : std::optional(*found);
}

void PositioningCtrl::Halt() {
    _gole.reset();
    Tween::Cancel(Owner());
}

void PositioningCtrl::UpdatePosition(float share) {
    if (!_gole) {
        return;
    }
    Owner().SetLocalPosition(share >= 1 ? _gole->_position : Math::Lerp(_oldpos, _gole->_position, share));
    Owner().SetLocalEulerAngles(share >= 1 ? _gole->_rotate : Math::Lerp(_oldrot, _gole->_rotate, share));
    OnMotionUpdated();
}

void PositioningCtrl::OnComplete() {
    UpdatePosition(1);
    // Follows the last update, which needs the goal, and precedes the handlers, so that a move
    // started by one of them is not cancelled here.
    Halt();
    _onAnimationEnd();
}

} // namespace Tamsel
