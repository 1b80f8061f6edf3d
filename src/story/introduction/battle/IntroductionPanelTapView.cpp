/*
 * Advances a tap by at most one step per frame and reports it to listeners at the last step;
 * without a controller it stays idle.
 */
#include "story/introduction/battle/IntroductionPanelTapView.h"

#include "app/title/TouchController.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Introduct {

DESCRIBE(IntroductionPanelTapView) {
    OPTIONAL_FIELDS(_touchController);
}

void IntroductionPanelTapView::WhenStarted() {
    if (!_touchController) {
        _touchController = GetComponent<Title::TouchController>();
    }
}

Vec3 IntroductionPanelTapView::GetTouchPosition() const {
    return _touchController ? _touchController->GetLastTouchPosition() : Vec3(0);
}

void IntroductionPanelTapView::EachFrame() {
    if (!_touchController) {
        return;
    }
    // A touch seen in frame 1 gives Down, frame 2 gives Touch, a release seen in frame 3 gives Up,
    // and frame 4 reports it.
    switch (_touchType) {
    case TouchType::None:
        if (_touchController->IsTouch() || _touchController->IsTouchMoment()) {
            _touchType = TouchType::Down;
        }
        break;
    case TouchType::Down:
        _touchType = TouchType::Touch;
        break;
    case TouchType::Touch:
        if (!_touchController->IsTouch() || _touchController->IsReleaseMoment()) {
            _touchType = TouchType::Up;
        }
        break;
    case TouchType::Up:
        // Listeners run before the reset, so CurrentTouchType still reads Up for them.
        _touchSubject(TouchType::Up);
        _touchType = TouchType::None;
        break;
    }
}

} // namespace Tamsel::Introduct
