#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel::Introduct {

ENUM(ScreenType, int32_t, Back, Middle, Front, Download);
ENUM(FadeMode, int32_t, FadeOut, FadeIn);
ENUM(ImageCategory, int32_t, Monitor, Landscape, Portrait);

/// One full-screen layer; its group's alpha is its opacity.
struct Screen {
    ScreenType Type = ScreenType::Back;
    Ref<CanvasGroup> CanvasGroup;

    RECORD(Screen, Type, CanvasGroup);
};

/// The stage's full-screen layers, of which one at a time is shown and fades.
class ScreenUI final : public Component {
    DESCRIBED(ScreenUI, Component);

public:
    struct FadeModel {
        ScreenType Type = ScreenType::Back;
        FadeMode Mode = FadeMode::FadeOut;
        float Time = 1;
        Action<> OnEnd;
    };

    void Init() {}

    /// False when no layer has that type: nothing changes then.
    bool SetScreen(ScreenType type);
    bool HasScreen(ScreenType type) const;

    /// From clear to covering.
    void FadeOut(float seconds, Action<> onEnd);
    /// From covering to clear; the layer is hidden at the end.
    void FadeIn(float seconds, Action<> onEnd);
    void CancelTween();
    void StartFade(FadeModel model);

    const Ref<CanvasGroup>& Current() const { return _current; }

private:
    void Fade(float from, float to, float seconds, bool hideAtEnd, Action<> onEnd);

    std::vector<Screen> _screens;
    Ref<CanvasGroup> _current;
    Subscription _tween;
    Action<> _onEndFadeOut;
    Action<> _onEndFadeIn;
};

/// A picture window that opens and closes with its animations.
class Window final : public Component {
    DESCRIBED(Window, Component);

public:
    static constexpr const char* AnimationNameOpen = "Open";
    static constexpr const char* AnimationNameClose = "Close";

    void Init();
    void Open(std::shared_ptr<const Sprite> sprite, Action<> onEnd);
    void Close(Action<> onEnd);

    /// From the animations' end events.
    void OnAnimationEnd(std::string name);

private:
    Ref<Animator> _animator;
    Ref<Image> _image;
    Action<> _onEndOpen;
    Action<> _onEndClose;
};

/// The three picture windows, one for each kind of picture.
class WindowUI final : public Component {
    DESCRIBED(WindowUI, Component);

public:
    void Init();
    void Open(ImageCategory category, std::shared_ptr<const Sprite> sprite, Action<> onEnd);
    void Close(Action<> onEnd);
    const Ref<Window>& Current() const { return _current; }

private:
    Ref<Window> _monitorWindow;
    Ref<Window> _landscapeWindow;
    Ref<Window> _portraitWindow;
    Ref<Window> _current;
};

} // namespace Tamsel::Introduct
