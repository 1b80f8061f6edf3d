#pragma once

#include "util/instances/SingltonSafe.h"

namespace Engine {
class Collider2D;
}

namespace Tamsel::Introduct {

/// A stage object that takes taps inside its collider.
class TouchableObject : public Component {
    DESCRIBED(TouchableObject, Component);

public:
    const Ref<Collider2D>& Collider() const { return _collider; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

    Ref<Collider2D> _collider;
};

/// Hands a tap on the stage to the nearest touchable object under it, and to nobody else.
class TapEvent final : public SingltonSafe<TapEvent> {
    DESCRIBED(TapEvent, Component);

public:
    /// The tapped object and the tap's point in the world.
    Event<Ref<TouchableObject>, Vec3> OnTap;

    void Register(const Ref<TouchableObject>& object);
    void Unregister(const Ref<TouchableObject>& object);
    bool IsRegistered(const Ref<TouchableObject>& object) const;

    /// One tap step, for tests.
    void TapAt(Vec3 worldPoint);

private:
    /// After the touch controller, before the commands.
    int FrameOrder() const override { return -5; }
    void EachFrame() override;

    std::vector<Ref<TouchableObject>> _list;
};

/// Follows a slide of the finger on the stage.
class SlideEvent final : public SingltonSafe<SlideEvent> {
    DESCRIBED(SlideEvent, Component);

public:
    Event<Vec2> OnBeginSlide;
    /// The distance from where the slide began.
    Event<Vec2> OnSlide;
    Event<Vec2> OnEndSlide;

private:
    int FrameOrder() const override { return -5; }
    void EachFrame() override;

    Vec2 _startPosition{0};
    Vec2 _currentPosition{0};
    bool _isTouch = false;
};

/// The hint that the player may walk by swiping.
class SwipeUI final : public Component {
    DESCRIBED(SwipeUI, Component);

public:
    void Init() { Hide(); }
    void Show();
    void Hide();
};

} // namespace Tamsel::Introduct
