#pragma once

#include "Prelude.h"

namespace Tamsel::Events {
class TapEvent;
}

namespace Tamsel::Title {

/// Hears of events of one kind.
template <class T> struct IEventListener {
    virtual ~IEventListener() = default;
    virtual void Notify(const T& event) = 0;
};

/// Reads the first finger, or the mouse, into one touch state for each frame. Positions are screen pixels.
class TouchController final : public Component {
    DESCRIBED(TouchController, Component);

public:
    using Listener = IEventListener<Events::TapEvent>;

    /// Listeners hear of the touch in every frame that it lasts.
    void Register(Ref<Listener> listener) { _eventListeners.push_back(std::move(listener)); }
    void UnRegister(const Ref<Listener>& listener);

    bool IsTouch() const { return _isTouch; }
    bool IsTouchMoment() const { return _isTouchMoment; }
    bool IsReleaseMoment() const { return _isReleaseMoment; }

    /// Zero while nothing touches.
    Vec3 GetTouchPosition() const { return _position; }
    Vec3 GetLastTouchPosition() const { return _lastTouchPosition; }
    Vec3 GetStartPosition() const { return _startPosition; }

private:
    enum class InputType { None, Touch, Mouse };

    /// Before the screens that ask for the state.
    int FrameOrder() const override { return -1; }
    void EachFrame() override { InputUpdate(); }
    void InputUpdate();
    void ReadDevice(bool wasTouched);
    void TouchAt(Vec2 position, bool begins);

    /// The device that began the touch keeps it until it is released.
    InputType _inputType = InputType::None;
    bool _isTouch = false;
    bool _isTouchMoment = false;
    bool _isReleaseMoment = false;
    Vec3 _position;
    Vec3 _lastTouchPosition;
    Vec3 _startPosition;
    std::vector<Ref<Listener>> _eventListeners;
};

} // namespace Tamsel::Title
