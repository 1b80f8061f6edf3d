/*
 * Turns the finger state held by TouchController into stage events. Touchable objects enter
 * TapEvent's list when they start and leave it when destroyed; a press that begins off the
 * controls is turned into a world point and offered to them by depth until one collider holds it.
 * SlideEvent reads the same controller but follows the finger in screen pixels. Both have frame
 * order -5 against the controller's -10, so they read the state of the current frame.
 */
#include "story/introduction/stage/TapEvent.h"

#include "engine/format/Format.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "story/introduction/stage/CameraController.h"
#include "story/introduction/stage/TouchController.h"

#include <algorithm>

namespace Tamsel::Introduct {

DESCRIBE(TouchableObject) {
    FIELDS(_collider);
}

DESCRIBE(TapEvent) {
    // Made on first use.
    type.AddedByCode();
}
DESCRIBE(SlideEvent) {}
DESCRIBE(SwipeUI) {}

void TouchableObject::WhenStarted() {
    TapEvent::Instance()->Register(this);
}

void TouchableObject::WhenDestroyed() {
    // Searches the scenes rather than calling Instance(), which makes the singleton on first use:
    // an object destroyed after TapEvent must not bring a new one to life.
    if (const Ref<TapEvent> tap = Scenes::FindComponent<TapEvent>()) {
        tap->Unregister(this);
    }
}

void TapEvent::Register(const Ref<TouchableObject>& object) {
    if (IsRegistered(object)) {
        Log::Warning("{}", Format("Registered. {0}", object->Owner().Name()));
        return;
    }
    _list.push_back(object);
}

void TapEvent::Unregister(const Ref<TouchableObject>& object) {
    const auto found = std::ranges::find(_list, object);
    if (found == _list.end()) {
        Log::Warning("{}", Format("Unregistered. {0}", object->Owner().Name()));
        return;
    }
    _list.erase(found);
}

bool TapEvent::IsRegistered(const Ref<TouchableObject>& object) const {
    return std::ranges::find(_list, object) != _list.end();
}

void TapEvent::EachFrame() {
    const Ref<TouchController> touch = TouchController::Instance();
    if (!touch->IsTouchMoment(true)) {
        return;
    }
    const Ref<CameraController> camera = CameraController::Instance();
    if (!camera) {
        return;
    }
    TapAt(camera->ScreenToWorldPoint(touch->TouchPosition()));
}

void TapEvent::TapAt(Vec3 worldPoint) {
    // Destroyed objects go first, because the sort below calls Owner() on each entry.
    std::erase_if(_list, [](const Ref<TouchableObject>& object) { return !object; });
    // Sorting a copy leaves _list in order of registration and keeps `object` valid if an OnTap
    // handler changes the list.
    std::vector<Ref<TouchableObject>> sorted = _list;
    // Smallest local z first, with ties in order of registration: z values 3, -1, 3 are tried as
    // -1, then the earlier 3.
    std::ranges::stable_sort(sorted, {},
                             [](const Ref<TouchableObject>& object) { return object->Owner().LocalPosition().z; });
    for (const Ref<TouchableObject>& object : sorted) {
        const Ref<Collider2D>& collider = object->Collider();
        if (collider && collider->OverlapPoint(Vec2(worldPoint))) {
            OnTap(object, worldPoint);
            return;
        }
    }
}

void SlideEvent::EachFrame() {
    if (!OnBeginSlide && !OnSlide && !OnEndSlide) {
        return;
    }
    const Ref<TouchController> touch = TouchController::Instance();
    // A finger that moves on to a control reads as no touch, so the slide ends there; moving off
    // again begins a new one.
    if (touch->IsTouch(true)) {
        if (!_isTouch) {
            _isTouch = true;
            _startPosition = Vec2(touch->TouchPosition());
            OnBeginSlide(_startPosition);
        }
        _currentPosition = Vec2(touch->TouchPosition());
        OnSlide(_currentPosition - _startPosition);
    } else if (_isTouch) {
        // Passes the last position seen, not a distance: after a release TouchPosition() is
        // already zero.
        OnEndSlide(_currentPosition);
        _isTouch = false;
        _startPosition = Vec2(0);
        _currentPosition = Vec2(0);
    }
}

void SwipeUI::Show() {
    Owner().SetActive(true);
}

void SwipeUI::Hide() {
    Owner().SetActive(false);
}

} // namespace Tamsel::Introduct
