#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels, from the lower left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};

    /// Since the frame before.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The back key, and the keys that edit a text.
enum class Key { None, Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Cut, Paste };

/// One step of text entry: a key, finished text, or the text that an input method is still composing.
struct TextEdit {
    Key key = Key::None;
    std::string text;
    bool isComposing = false;
};

/// What the player is doing in this frame. The mouse is a finger. See InputQueue for where it comes from.
namespace Input {

/// Oldest first. A finger is listed from the frame in which it begins to the later one in which it ends.
std::span<const Touch> Touches();
int TouchCount();

/// Where the first finger is or was last, or where the mouse hovers.
Vec2 PointerPosition();

/// The first finger came down in this frame, is down, or was lifted in this frame.
bool PointerWentDown();
bool PointerIsDown();
bool PointerWentUp();

/// True for one frame. While text is being entered, the back key ends the entry instead.
bool BackPressed();

/// What was typed in this frame; empty unless text entry has begun.
std::span<const TextEdit> TextEdits();

/// Asks for the keyboard and the input method, which keeps its suggestions near `screenArea`.
void BeginTextEntry(Rect screenArea);
void EndTextEntry();
bool IsEnteringText();

std::string Clipboard();
void SetClipboard(std::string text);

} // namespace Input
} // namespace Engine
