#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Graphic.h"
#include "util/input/EventTriggerCtrl.h"

#include <optional>

namespace Tamsel {

/// Turns a press and its release into one answer: -1 for a swipe to the right, 1 for any other, and 0 for a tap.
class UISwipeAreaCtrl : public Trackable {
public:
    Ref<Graphic> TapArea;
    /// The least distance of a swipe, in pixels.
    float SwipeSpan = 30;
    Action<int> OnResponse;

    void Init();
    virtual void Dispose() { _trigger.Dispose(); }
    /// Forgets a press that is pending.
    void Clear() { _dragPosition.reset(); }
    void SetEnable(bool enable);

    RECORD(UISwipeAreaCtrl, TapArea, SwipeSpan);

private:
    void Answer();

    EventTriggerCtrl _trigger;
    std::optional<Vec2> _dragPosition;
};

} // namespace Tamsel
