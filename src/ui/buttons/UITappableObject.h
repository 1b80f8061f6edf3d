#pragma once

#include "util/input/EventTriggerCtrl.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Tamsel {

/// An area that reports either a Tap, or a LongTap followed by an Exit when the finger lifts.
class UITappableObject : public Component {
    DESCRIBED(UITappableObject, Component);

public:
    enum class TapEvent { Tap, LongTap, Exit };

    Ref<Node> RefTappableArea() const;

    Action<TapEvent> OnClickCallBack;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    void OnPress();
    void OnRelease();

    Ref<Graphic> _tapArea;

    /// Without it, a press is a Tap at once.
    bool _enableLongTap = true;

    EventTriggerCtrl _evelts;
    float _longtapCount = 0;
    bool _check = false;
    bool _longTap = false;
};

} // namespace Tamsel
