#pragma once

#include "engine/core/Function.h"
#include "engine/input/Input.h"

#include <optional>

namespace Engine {

/// What a window offers for text. Without one, the clipboard is a text of the process's own.
struct TextDevice {
    /// Given the screen area of the field when entry begins, and nothing when it ends.
    Action<std::optional<Rect>> setEntryArea;
    Function<std::string()> readClipboard;
    Action<const std::string&> writeClipboard;
    /// Whether entry brings up a keyboard on the screen, which the back key puts away before it does anything else.
    bool showsKeyboard = false;
};

/// Where input comes in, from a window, the pilot or a test. Positions are screen pixels, from the lower left.
///
/// The next frame takes what is queued, in order, but leaves for a later frame whatever would hide a step from those
/// who poll: a finger never comes down and moves, or comes down and lifts, in one frame.
namespace InputQueue {

void PointerDown(Vec2 position, int fingerId = 0);

/// Moves the finger, or the hovering mouse while it is not down.
void PointerMove(Vec2 position, int fingerId = 0);
void PointerUp(Vec2 position, int fingerId = 0);

/// Ends every touch without a click, as when the window loses the focus.
void CancelPointers();

/// Plays two fingers that spread by `factor` over a few frames; a pinch under way is carried further. They are seen by
/// Input::Touches only, and press nothing.
void Pinch(Vec2 center, float factor);

void PressKey(Key key);
void TypeText(std::string text);

/// What the input method shows so far; TypeText or an empty text ends it.
void Compose(std::string text);

/// Everything has been delivered and no pinch is playing.
bool IsIdle();

void SetTextDevice(TextDevice device);

} // namespace InputQueue
} // namespace Engine
