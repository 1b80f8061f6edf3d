#pragma once

#include "Prelude.h"

namespace Tamsel::Title {
class TouchController;
}

namespace Tamsel::Introduct {

/// The steps of one tap, as the opening demo watches them.
ENUM(TouchType, int32_t, None, Down, Touch, Up);

/// Turns the touch into taps for the opening demo: a touch that begins, is held and ends is reported as `Up`, one
/// frame after its release is seen.
class IntroductionPanelTapView final : public Component {
    DESCRIBED(IntroductionPanelTapView, Component);

public:
    Event<TouchType>& OnTouch() { return _touchSubject; }

    /// Where the finger last touched, in screen pixels.
    Vec3 GetTouchPosition() const;
    TouchType CurrentTouchType() const { return _touchType; }

private:
    void WhenStarted() override;
    void EachFrame() override;

    Ref<Title::TouchController> _touchController;
    TouchType _touchType = TouchType::None;
    Event<TouchType> _touchSubject;
};

} // namespace Tamsel::Introduct
