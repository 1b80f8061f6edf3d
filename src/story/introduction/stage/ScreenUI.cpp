/*
 * Fades full-screen layers and plays the opening and closing of picture windows, reporting the end
 * of each through a callback. In ScreenUI, SetScreen picks the layer and Fade then runs a single
 * tween on its alpha, so a layer must be chosen before a fade can start. WindowUI picks a Window
 * by category and remembers it for Close. A Window learns that its animation is over from
 * OnAnimationEnd, which runs the callback stored by Open or Close.
 */
#include "story/introduction/stage/ScreenUI.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Tamsel::Introduct {

DESCRIBE(ScreenUI) {
    FIELDS(_screens);
}

DESCRIBE(Window) {
    FIELDS(_animator, _image);
    type.States({AnimationNameOpen, AnimationNameClose});
    METHODS(OnAnimationEnd);
}

DESCRIBE(WindowUI) {
    FIELDS(_monitorWindow, _landscapeWindow, _portraitWindow);
}

bool ScreenUI::HasScreen(ScreenType type) const {
    return std::ranges::any_of(_screens, [type](const Screen& screen) { return screen.Type == type; });
}

bool ScreenUI::SetScreen(ScreenType type) {
    const auto found = std::ranges::find_if(_screens, [type](const Screen& screen) { return screen.Type == type; });
    if (found == _screens.end()) {
        Log::Error("the introduction's stage has no screen layer of the type {}", EnumToString(type));
        return false;
    }
    // From here the chosen layer's group is what Fade works on. The loop shows that one and hides
    // the others, passing over entries without a group.
    _current = found->CanvasGroup;
    for (const Screen& screen : _screens) {
        if (screen.CanvasGroup) {
            screen.CanvasGroup->Owner().SetActive(screen.CanvasGroup == _current);
        }
    }
    return true;
}

void ScreenUI::Fade(float from, float to, float seconds, bool hideAtEnd, Action<> onEnd) {
    // Stops the previous fade first, so two tweens never write alpha at once. The stopped fade's
    // end callback belongs to its tween and is not called from here.
    CancelTween();
    if (!_current) {
        return;
    }
    _current->SetAlpha(from);
    // The callbacks hold this copy, so a later SetScreen can't make a running fade change or hide
    // another layer.
    const Ref<CanvasGroup> layer = _current;
    _tween = Tween::Value(&Owner(), from, to, seconds,
                          [layer](float alpha) {
                              if (layer) {
                                  layer->SetAlpha(alpha);
                              }
                          },
                          {.onComplete = Bind(this, [this, layer, hideAtEnd, onEnd] {
                               // Reset before onEnd runs: a fade started inside onEnd stores its
                               // own tween here, and clearing afterwards would lose it. Hiding
                               // comes before onEnd for the same reason, or it could hide a layer
                               // that onEnd has just shown.
                               _tween = {};
                               if (hideAtEnd && layer) {
                                   layer->Owner().SetActive(false);
                               }
                               if (onEnd) {
                                   onEnd();
                               }
                           })});
}

void ScreenUI::FadeOut(float seconds, Action<> onEnd) {
    _onEndFadeOut = onEnd;
    Fade(0, 1, seconds, false, std::move(onEnd));
}

void ScreenUI::FadeIn(float seconds, Action<> onEnd) {
    _onEndFadeIn = onEnd;
    Fade(1, 0, seconds, true, std::move(onEnd));
}

void ScreenUI::CancelTween() {
    if (_tween.IsActive()) {
        // Cancels by node, the same one that Fade passes to Tween::Value as owner.
        Tween::Cancel(&Owner());
    }
    _tween = {};
}

void ScreenUI::StartFade(FadeModel model) {
    // Has to come first, as it sets the layer that FadeIn and FadeOut act on. When it fails, no
    // fade starts and OnEnd is not called.
    if (!SetScreen(model.Type)) {
        return;
    }
    if (model.Mode == FadeMode::FadeIn) {
        FadeIn(model.Time, std::move(model.OnEnd));
    } else {
        FadeOut(model.Time, std::move(model.OnEnd));
    }
}

void Window::Init() {
    Owner().SetActive(false);
}

void Window::Open(std::shared_ptr<const Sprite> sprite, Action<> onEnd) {
    _image->SetSprite(std::move(sprite));
    Owner().SetActive(true);
    // Stored before Play, so it is in place when the animation's end event arrives.
    _onEndOpen = std::move(onEnd);
    _animator->Play(AnimationNameOpen);
}

void Window::Close(Action<> onEnd) {
    _onEndClose = Bind(this, [this, onEnd] {
        // Hidden before onEnd runs, so a callback that opens the window again isn't undone.
        Owner().SetActive(false);
        if (onEnd) {
            onEnd();
        }
    });
    _animator->Play(AnimationNameClose);
}

void Window::OnAnimationEnd(std::string name) {
    // A copy, so the callback can call Open or Close and replace the stored action while it runs.
    // Any other name gives an empty action and is ignored.
    const Action<> action = name == AnimationNameOpen ? _onEndOpen : name == AnimationNameClose ? _onEndClose : nullptr;
    if (action) {
        action();
    }
}

void WindowUI::Init() {
    for (const Ref<Window>& window : {_monitorWindow, _landscapeWindow, _portraitWindow}) {
        if (window) {
            window->Init();
        }
    }
}

void WindowUI::Open(ImageCategory category, std::shared_ptr<const Sprite> sprite, Action<> onEnd) {
    // Forgets the previous window, so after an unknown category Close does nothing.
    _current = nullptr;
    switch (category) {
    case ImageCategory::Portrait:
        _current = _portraitWindow;
        break;
    case ImageCategory::Landscape:
        _current = _landscapeWindow;
        break;
    case ImageCategory::Monitor:
        _current = _monitorWindow;
        break;
    default:
        return;
    }
    if (_current) {
        _current->Open(std::move(sprite), std::move(onEnd));
    }
}

void WindowUI::Close(Action<> onEnd) {
    if (_current) {
        _current->Close(std::move(onEnd));
    }
}

} // namespace Tamsel::Introduct
