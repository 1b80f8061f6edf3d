/*
 * Plays a finger and a keyboard for tests: each input goes into the engine's queue and frames are
 * then stepped until the queue is idle, so a call returns only once its input has been delivered.
 */
#include "support/UiTest.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSpace.h"

namespace Testing {

using namespace Engine;

Ref<Node> UiTest::Show(std::string_view yaml) {
    if (!_screen) {
        _screen = Spawn<Canvas>("Screen")->Owner();
    }
    const Ref<Node> shown = Make(yaml, _screen);
    Step();
    return shown;
}

Vec2 UiTest::CenterOf(const Ref<Node>& node) {
    return UiSpace::ScreenRect(*node).Center();
}

void UiTest::Press(Vec2 point) {
    InputQueue::PointerDown(point);
    Deliver();
}

void UiTest::MoveTo(Vec2 point) {
    InputQueue::PointerMove(point);
    Deliver();
}

void UiTest::Release() {
    InputQueue::PointerUp(Input::PointerPosition());
    Deliver();
}

void UiTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiTest::Swipe(Vec2 from, Vec2 distance, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // With five frames the finger stops at 1/5, 2/5 and so on up to 5/5 of the distance, so
        // the last move lands on the end point before the release.
        MoveTo(from + distance * static_cast<float>(frame) / static_cast<float>(frames));
    }
    Release();
}

void UiTest::Type(std::string text) {
    InputQueue::TypeText(std::move(text));
    Deliver();
}

void UiTest::PressKey(Key key) {
    InputQueue::PressKey(key);
    Deliver();
}

void UiTest::Deliver() {
    StepUntil(&InputQueue::IsIdle);
}

} // namespace Testing
