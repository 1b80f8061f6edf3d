/*
 * Collects input in one queue and turns it into the state of a frame. BeginFrame, run in the Input
 * phase, ages the touches, moves a playing pinch and then takes events from the front until one
 * has to wait. A Take function returns false to keep its event, and all behind it, for the next
 * frame. The touches are then routed to Pointers, except for the fingers of a pinch, while Input's
 * functions let the game poll the same state.
 */
#include "engine/input/Input.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"
#include "engine/input/Pointers.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <deque>

namespace Engine {
namespace {

// The left finger of a pinch has this id and the right one the next. The ids given to InputQueue
// must stay below it, or their touches would be taken for a pinch and not routed.
constexpr int FirstPinchFinger = 1000;

/// How far each finger of a pinch starts from its centre, in pixels.
constexpr float PinchReach = 100;
// The time in which the fingers reach their target, counted anew from each step of the wheel.
constexpr float PinchSeconds = 0.15f;

/// The fingers rest a little before they lift, so that the notches of a turning wheel make one pinch.
constexpr float PinchRestSeconds = 0.2f;
// Keeps a factor of zero or less from bringing the fingers together or swapping their sides.
constexpr float SmallestPinchFactor = 0.01f;

// Down, Move and Up use the finger and the position, Pinch the position as its centre and the
// factor, Edit just the edit, and Cancel nothing more than its kind.
struct Queued {
    enum class Kind { Down, Move, Up, Cancel, Pinch, Edit };

    Kind kind;
    int fingerId = 0;
    Vec2 position{0};
    float factor = 1;
    TextEdit edit = {};
};

// Reaches are distances from the centre to either finger. secondsLeft runs on below zero while the
// fingers rest.
struct PlayingPinch {
    Vec2 center;
    float reach = PinchReach;
    float targetReach = PinchReach;
    float secondsLeft = 0;
};

bool IsPinchFinger(const Touch& touch) {
    return touch.fingerId >= FirstPinchFinger;
}

/// Turns the queue into the state of one frame.
struct InputState {
    InputState() {
        Runtime::At(Phase::Input).Add([this] { BeginFrame(); });
    }

    void BeginFrame() {
        AgeTouches();
        edits.clear();
        backPressed = false;
        MovePinchFingers();
        while (!queue.empty() && Take(queue.front())) {
            queue.pop_front();
        }
        if (const Touch* first = FirstFinger()) {
            pointerPosition = first->position;
        }
        // Handlers run in this loop. What they put into the queue waits for the next frame, so the
        // list of touches does not change under it.
        for (const Touch& touch : touches) {
            if (!IsPinchFinger(touch)) {
                Pointers::Route(touch);
            }
        }
    }

    // A touch that ended stays listed for its one frame and goes here. The others become
    // stationary, which also lets through a move or a lift that had to wait for the frame of the
    // press to pass.
    void AgeTouches() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2(0);
        }
    }

    /// False when it has to wait for the next frame.
    bool Take(const Queued& event) {
        switch (event.kind) {
        case Queued::Kind::Down:
            return TakeDown(event);
        case Queued::Kind::Move:
        case Queued::Kind::Up:
            return TakeMoveOrUp(event);
        case Queued::Kind::Cancel:
            return TakeCancel();
        case Queued::Kind::Pinch:
            return TakePinch(event);
        case Queued::Kind::Edit:
            return TakeEdit(event.edit);
        }
        return true;
    }

    // A second press of a finger that is still down is dropped, while one that was lifted in this
    // frame is pressed again in the next. A press during a pinch waits until the pinch's fingers
    // are gone.
    bool TakeDown(const Queued& event) {
        if (const Touch* touch = Find(event.fingerId)) {
            return !touch->IsOver();
        }
        if (std::ranges::any_of(touches, IsPinchFinger)) {
            return false;
        }
        touches.push_back({.fingerId = event.fingerId, .position = event.position});
        return true;
    }

    // Without a touch this is the hovering mouse. A press, a move and a lift queued together take
    // two frames: the press in the first, then the move and the lift, whose touch ends with the
    // whole way in its delta.
    bool TakeMoveOrUp(const Queued& event) {
        Touch* touch = Find(event.fingerId);
        if (!touch) {
            pointerPosition = event.position;
            return true;
        }
        if (touch->phase == TouchPhase::Began || touch->IsOver()) {
            return false;
        }
        MoveTo(*touch, event.position);
        if (event.kind == Queued::Kind::Up) {
            touch->phase = TouchPhase::Ended;
        }
        return true;
    }

    bool TakeCancel() {
        if (std::ranges::find(touches, TouchPhase::Began, &Touch::phase) != touches.end()) {
            return false;
        }
        for (Touch& touch : touches) {
            touch.phase = touch.IsOver() ? touch.phase : TouchPhase::Canceled;
        }
        // MovePinchFingers moves all touches there are, so a pinch left playing would drag along
        // the fingers that come down next.
        pinch.reset();
        return true;
    }

    bool TakePinch(const Queued& event) {
        if (!pinch) {
            if (!touches.empty()) {
                // It waits for fingers that are lifting, and is dropped for those that stay.
                return !std::ranges::all_of(touches, &Touch::IsOver);
            }
            pinch = PlayingPinch{.center = event.position};
            touches.push_back({.fingerId = FirstPinchFinger, .position = event.position - Vec2(PinchReach, 0)});
            touches.push_back({.fingerId = FirstPinchFinger + 1, .position = event.position + Vec2(PinchReach, 0)});
        }
        // Steps add up on the target, not on the present reach: two of 1.12 lead from 100 to 112
        // and on to about 125.
        pinch->targetReach *= std::max(event.factor, SmallestPinchFactor);
        pinch->secondsLeft = PinchSeconds;
        return true;
    }

    bool TakeEdit(const TextEdit& edit) {
        // A keyboard on the screen is put away by the back key, which goes no further. Without one, putting it away
        // would show nothing, so the key goes back as well, in the same frame as the field lets go.
        if (isEnteringText && (edit.key != Key::Back || device.showsKeyboard)) {
            edits.push_back(edit);
            return true;
        }
        if (edit.key != Key::Back) {
            return true;
        }
        // One frame can report a single back press, so a second one waits. It returns before the
        // edit is added, which therefore is not listed twice.
        if (std::exchange(backPressed, true)) {
            return false;
        }
        if (isEnteringText) {
            edits.push_back(edit);
        }
        return true;
    }

    // Runs before the queue is taken, so a new pinch shows its starting position for a frame
    // before it spreads.
    void MovePinchFingers() {
        if (!pinch) {
            return;
        }
        const float step = Time::UnscaledDelta();
        // Covers the share of the remaining way that the frame has of the remaining time, which
        // makes an even motion: from 100 to 112 in 0.15 seconds, frames of 0.05 give 104, 108 and
        // 112. At the last step, and while resting, the share is 1, so nothing is divided by zero.
        pinch->reach =
            Math::Lerp(pinch->reach, pinch->targetReach, pinch->secondsLeft > step ? step / pinch->secondsLeft : 1);
        pinch->secondsLeft -= step;
        const bool isOver = pinch->secondsLeft < -PinchRestSeconds;
        // These are the pinch's own two fingers: it starts when there are no touches, and TakeDown
        // adds none while they are listed.
        for (Touch& touch : touches) {
            MoveTo(touch, pinch->center + Vec2(touch.fingerId == FirstPinchFinger ? -pinch->reach : pinch->reach, 0));
            touch.phase = isOver ? TouchPhase::Ended : touch.phase;
        }
        if (isOver) {
            pinch.reset();
        }
    }

    static void MoveTo(Touch& touch, Vec2 position) {
        if (position != touch.position) {
            touch.delta += position - touch.position;
            touch.position = position;
            touch.phase = TouchPhase::Moved;
        }
    }

    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    // The oldest touch, or null when there is none or a pinch is playing, so a pinch neither moves
    // nor presses the pointer.
    const Touch* FirstFinger() const {
        return touches.empty() || IsPinchFinger(touches.front()) ? nullptr : &touches.front();
    }

    std::deque<Queued> queue;
    std::vector<Touch> touches;
    std::vector<TextEdit> edits;
    std::optional<PlayingPinch> pinch;
    Vec2 pointerPosition{0};
    bool backPressed = false;
    bool isEnteringText = false;
    TextDevice device;
    std::string clipboard;
};

PerRun<InputState> state;

} // namespace

std::span<const Touch> Input::Touches() {
    return state->touches;
}

int Input::TouchCount() {
    return static_cast<int>(state->touches.size());
}

Vec2 Input::PointerPosition() {
    return state->pointerPosition;
}

bool Input::PointerWentDown() {
    const Touch* first = state->FirstFinger();
    return first && first->phase == TouchPhase::Began;
}

bool Input::PointerIsDown() {
    const Touch* first = state->FirstFinger();
    return first && !first->IsOver();
}

// True for a canceled touch as well as for a lifted one.
bool Input::PointerWentUp() {
    const Touch* first = state->FirstFinger();
    return first && first->IsOver();
}

bool Input::BackPressed() {
    return state->backPressed;
}

std::span<const TextEdit> Input::TextEdits() {
    return state->edits;
}

void Input::BeginTextEntry(Rect screenArea) {
    state->isEnteringText = true;
    state->device.setEntryArea(screenArea);
}

// Tells the device once; ending an entry that has not begun does nothing.
void Input::EndTextEntry() {
    if (std::exchange(state->isEnteringText, false)) {
        state->device.setEntryArea(std::nullopt);
    }
}

bool Input::IsEnteringText() {
    return state->isEnteringText;
}

// Asks the device each time, since another program may have changed the clipboard. The stored text
// serves when there is no reader.
std::string Input::Clipboard() {
    return state->device.readClipboard ? state->device.readClipboard() : state->clipboard;
}

void Input::SetClipboard(std::string text) {
    state->device.writeClipboard(text);
    state->clipboard = std::move(text);
}

void InputQueue::PointerDown(Vec2 position, int fingerId) {
    state->queue.push_back({Queued::Kind::Down, fingerId, position});
}

void InputQueue::PointerMove(Vec2 position, int fingerId) {
    state->queue.push_back({Queued::Kind::Move, fingerId, position});
}

void InputQueue::PointerUp(Vec2 position, int fingerId) {
    state->queue.push_back({Queued::Kind::Up, fingerId, position});
}

void InputQueue::CancelPointers() {
    state->queue.push_back({Queued::Kind::Cancel});
}

void InputQueue::Pinch(Vec2 center, float factor) {
    state->queue.push_back({.kind = Queued::Kind::Pinch, .position = center, .factor = factor});
}

void InputQueue::PressKey(Key key) {
    state->queue.push_back({.kind = Queued::Kind::Edit, .edit = {.key = key}});
}

void InputQueue::TypeText(std::string text) {
    state->queue.push_back({.kind = Queued::Kind::Edit, .edit = {.text = std::move(text)}});
}

void InputQueue::Compose(std::string text) {
    state->queue.push_back({.kind = Queued::Kind::Edit, .edit = {.text = std::move(text), .isComposing = true}});
}

// The touches may still be listed, in their last frame or held down, when this is true.
bool InputQueue::IsIdle() {
    return state->queue.empty() && !state->pinch;
}

void InputQueue::SetTextDevice(TextDevice device) {
    state->device = std::move(device);
}

} // namespace Engine
