/*
 * Turns pointer events into taps, long taps or repeats. OnPress starts the hold, EachFrame times
 * it, and release, exit or disabling ends it through EndHold. Every action goes out through Send,
 * which plays the sound after the listener.
 */
#include "ui/buttons/UIButtonObjEx.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "ui/buttons/UIButtonSoundPlayer.h"

namespace Tamsel {
namespace {

constexpr float LongTapSeconds = 0.5f;
constexpr float BaseRepeatSpan = 0.1f;
constexpr float RepeatSpanRatio = 0.1f;
constexpr float MinimumRepeatSpan = 0.01f;

} // namespace

DESCRIBE(UIButtonObjEx) {
    FIELDS(_kind);
    OPTIONAL_FIELDS(_soundPlayer);
    // The pointer is read from the node itself, so content may leave out the inherited button.
    type["_ctrl"].optional = true;
}

void UIButtonObjEx::WhenCreated() {
    _trigger.init(Ref<Node>(Owner()));
    _trigger.Add(PointerEventType::PointerExit, Bind(this, &UIButtonObjEx::EndHold));
    _trigger.Add(PointerEventType::PointerDown, Bind(this, &UIButtonObjEx::OnPress));
    _trigger.Add(PointerEventType::PointerUp, Bind(this, &UIButtonObjEx::OnRelease));
}

void UIButtonObjEx::WhenDestroyed() {
    Super::WhenDestroyed();
    _trigger.Dispose();
}

void UIButtonObjEx::EachFrame() {
    if (!_tapped) {
        return;
    }
    _taptime += Time::Delta();
    if (_kind == ButtonType::LongTap && _taptime >= LongTapSeconds) {
        // Ending the hold first clears _tapped, so the long tap fires once and the later release
        // adds no tap.
        EndHold();
        Send(_listenerLongTap);
    } else if (_kind == ButtonType::Repeat && _taptime >= _repeatSpan) {
        Send(_listener);
        _taptime = 0;
        // Each repeat shortens the wait by a tenth: 0.1, 0.09, 0.081 seconds and so on, down to
        // 0.01.
        _repeatSpan = std::max(_repeatSpan * (1 - RepeatSpanRatio), MinimumRepeatSpan);
    }
}

void UIButtonObjEx::OnPress() {
    _tapped = true;
    _taptime = 0;
    _repeatSpan = BaseRepeatSpan;
    if (_kind == ButtonType::Repeat) {
        Send(_listener);
    }
}

void UIButtonObjEx::OnRelease() {
    // _tapped is still set only if the pointer neither left nor reached the long tap time, so a
    // release after 0.3 seconds is a tap.
    if (_kind == ButtonType::LongTap && _tapped) {
        Send(_listener);
    }
    EndHold();
}

void UIButtonObjEx::EndHold() {
    _tapped = false;
    _taptime = 0;
}

void UIButtonObjEx::Send(const Action<>& listener) {
    listener();
    if (_soundPlayer) {
        _soundPlayer->PlaySE();
    }
}

} // namespace Tamsel
