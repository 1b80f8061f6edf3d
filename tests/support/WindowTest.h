#pragma once

#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/MainSceneTest.h"

namespace Testing {

/// The persistent scene, with ways to work its windows and to read them.
class WindowTest : public MainSceneTest {
protected:
    /// Long enough for any window to open or close.
    void Settle() { StepSeconds(1); }

    static void Click(std::string_view path) { Engine::Scenes::Find(path)->GetComponent<Engine::Button>()->Click(); }

    void PressBack() {
        Engine::InputQueue::PressKey(Engine::Key::Back);
        Step(2);
    }

    /// Whether an active text reads so.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(Engine::Scenes::FindComponents<Engine::Text>(),
                                   [&](const auto& text) { return text->PlainText() == words; });
    }
};

} // namespace Testing
