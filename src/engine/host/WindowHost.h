#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Bitmap;
class Runtime;

/// Shows the game in a resizable window, feeds it the mouse and the keyboard, and steps it in real time.
class WindowHost {
public:
    /// The window opens at `size`, or without one as tall as the desktop allows up to a preferred height, in the
    /// screen's proportions. Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit WindowHost(const std::string& title, std::optional<Vec2i> size = std::nullopt);
    ~WindowHost();

    /// What the desktop shows for the window in its task bar and switcher. An empty picture leaves it as it is.
    void SetIcon(const Bitmap& picture);

    /// Returns when the window is closed or the game asks to quit.
    void Run(Runtime& runtime);

    /// Says on the standard error, every `seconds` while it runs, how many frames the window showed, the longest time
    /// between two of them, and how long the game's work for a frame took: update, drawing and the swap, without the
    /// wait for the next frame, by the clock and as the processor time of the game's thread. Zero says nothing.
    void ReportFrames(float seconds) { _reportSeconds = seconds; }

private:
    struct Window;

    std::unique_ptr<Window> _window;
    float _reportSeconds = 0;
};

} // namespace Engine
