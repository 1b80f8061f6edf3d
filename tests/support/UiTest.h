#pragma once

#include "engine/input/InputQueue.h"
#include "support/ContentTest.h"

namespace Testing {

/// A content test with a screen and a finger. Points are screen pixels, from the lower left.
class UiTest : public ContentTest {
protected:
    /// A template's root on the test's own screen canvas, laid out.
    Engine::Ref<Engine::Node> Show(std::string_view yaml);

    template <class T> Engine::Ref<T> Show(std::string_view yaml) {
        return Show(yaml)->GetComponentInChildren<T>(Engine::Inactive::Include);
    }

    static Engine::Vec2 CenterOf(const Engine::Ref<Engine::Node>& node);

    // Each of these steps until its input has been delivered.
    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release();
    void Tap(Engine::Vec2 point);
    void Tap(const Engine::Ref<Engine::Node>& node) { Tap(CenterOf(node)); }
    void Swipe(Engine::Vec2 from, Engine::Vec2 distance, int frames = 5);
    void Type(std::string text);
    void PressKey(Engine::Key key);

private:
    void Deliver();

    Engine::Ref<Engine::Node> _screen;
};

} // namespace Testing
