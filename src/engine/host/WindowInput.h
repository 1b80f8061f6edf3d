#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Letterbox;

/// Turns a window's events into the game's input: the mouse is a finger, the wheel a pinch, Escape the back key. It
/// also lends the game the keyboard's text entry and the clipboard.
class WindowInput : public Trackable {
public:
    explicit WindowInput(SDL_Window& window);

    /// Queues everything that has happened since the last call.
    void Pump();

private:
    Letterbox Layout() const;
    void Take(const SDL_Event& event);
    void TakeButton(const SDL_Event& event);
    void SetEntryArea(std::optional<Rect> area) const;

    SDL_Window& _window;
    Vec2 _pointer;
};

} // namespace Engine
