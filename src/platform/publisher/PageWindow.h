#pragma once

#include "engine/Engine.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace VHA {

/// What one of the SDK's pages says and offers.
struct Page {
    struct Choice {
        std::string label;
        Engine::Action<> chosen;
    };

    std::string title;
    std::string text;
    std::string note;
    std::vector<Choice> choices;

    /// The last button, and the back key.
    Choice dismissal{"Close"};
};

/// Shows a page on a canvas of its own, above everything that the game draws.
class PageWindow : public Engine::Component {
    DESCRIBED(PageWindow, Engine::Component);

public:
    static void Show(const Page& page);

    /// For the back key, which a page takes before the game. False when no page is open.
    static bool DismissTopmost();

    /// Whether a page is up. While one is, the player answers the publisher rather than waiting for the game.
    static bool AnyOpen() { return !_open->empty(); }
    /// Told when the first page opens and when the last one is gone.
    static Engine::Event<>& OpenChanged() { return *_openChanged; }

private:
    void WhenDestroyed() override;

    void Present(const Page& page);
    void Offer(Engine::Button& button, const Page::Choice& choice);
    void Choose(const Engine::Action<>& chosen);
    Engine::Routine Leave(Engine::Action<> chosen);

    static inline Engine::PerRun<std::vector<Engine::Ref<PageWindow>>> _open;
    static inline Engine::PerRun<Engine::Event<>> _openChanged;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Text> _note;
    Engine::Ref<Engine::Button> _choice;
    Engine::Ref<Engine::Button> _dismiss;

    Engine::Action<> _dismissed;
    bool _isLeaving = false;
};

} // namespace VHA
