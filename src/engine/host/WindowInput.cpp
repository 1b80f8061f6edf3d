/*
 * Drains SDL's events in Pump and turns them into InputQueue calls, with mouse positions taken
 * from window to screen coordinates by a Letterbox. The other direction runs through the text
 * device that the constructor registers: beginning or ending text entry calls SetEntryArea, which
 * starts or stops SDL's text events. The last mouse position is kept between events, as a wheel
 * turn is played as a pinch around it.
 */
#include "engine/host/WindowInput.h"

#include "engine/host/Letterbox.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Runtime.h"

#include <SDL.h>

namespace Engine {
namespace {

// Raised to the power of the wheel's steps, so turning back undoes a turn: 2 steps give about
// 1.25, and -1 gives about 0.89.
constexpr float PinchPerWheelStep = 1.12f;

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

constexpr KeyBinding Bindings[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_c, Key::Copy, true},        {SDLK_x, Key::Cut, true},
    {SDLK_v, Key::Paste, true},
};

// Keys without a binding are dropped, and so are C, X and V without Control, which reach a text
// field as typed text instead.
void TakeKey(const SDL_KeyboardEvent& event) {
    const auto binding = std::ranges::find(Bindings, event.keysym.sym, &KeyBinding::code);
    if (binding == std::end(Bindings) || (binding->needsControl && (event.keysym.mod & KMOD_CTRL) == 0)) {
        return;
    }
    // A held Escape must not back out of one screen after another.
    if (!event.repeat || binding->key != Key::Back) {
        InputQueue::PressKey(binding->key);
    }
}

// SDL hands over the memory of the text, so it is released with SDL_free once the string has
// copied it. Null becomes an empty text.
std::string ReadClipboard() {
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

} // namespace

WindowInput::WindowInput(SDL_Window& window) : _window(window) {
    // Lets the click that brings the window to the front also count as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    InputQueue::SetTextDevice({.setEntryArea = Bind(this, &WindowInput::SetEntryArea),
                               .readClipboard = &ReadClipboard,
                               .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                               .showsKeyboard = static_cast<bool>(SDL_HasScreenKeyboardSupport())});
}

void WindowInput::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Take(event);
    }
}

// Made anew for each conversion, so that a resized window is right at once.
Letterbox WindowInput::Layout() const {
    Vec2i size;
    SDL_GetWindowSize(&_window, &size.x, &size.y);
    return Letterbox(size);
}

void WindowInput::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Runtime::RequestQuit();
    case SDL_MOUSEMOTION:
        _pointer = Layout().WindowToScreen({event.motion.x, event.motion.y});
        return InputQueue::PointerMove(_pointer);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return TakeButton(event);
    case SDL_MOUSEWHEEL:
        // A purely sideways scroll has no vertical part. Its factor would be 1, which would still
        // start a pinch.
        if (event.wheel.preciseY != 0) {
            InputQueue::Pinch(_pointer, std::pow(PinchPerWheelStep, event.wheel.preciseY));
        }
        return;
    case SDL_KEYDOWN:
        return TakeKey(event.key);
    case SDL_TEXTINPUT:
        return InputQueue::TypeText(event.text.text);
    case SDL_TEXTEDITING:
        return InputQueue::Compose(event.edit.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            InputQueue::CancelPointers();
        }
        return;
    default:
        return;
    }
}

void WindowInput::TakeButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    _pointer = Layout().WindowToScreen({event.button.x, event.button.y});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        InputQueue::PointerDown(_pointer);
    } else {
        InputQueue::PointerUp(_pointer);
    }
}

void WindowInput::SetEntryArea(std::optional<Rect> area) const {
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const Vec2i lowerLeft = Layout().ScreenToWindow(area->Min());
    const Vec2i upperRight = Layout().ScreenToWindow(area->Max());
    // SDL's rectangle starts at the top left with y downwards, hence the upper corner's y and the
    // swapped subtraction: window corners (100, 500) and (300, 460) give x 100, y 460, width 200,
    // height 40.
    const SDL_Rect rect{lowerLeft.x, upperRight.y, upperRight.x - lowerLeft.x, lowerLeft.y - upperRight.y};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

} // namespace Engine
