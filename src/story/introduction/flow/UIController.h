#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "util/instances/SingltonSafe.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {
class TalkUI;
}

namespace Tamsel::Introduct {

class BackgroundUI;
class ItemStorage;
class PanelStorage;
class ScreenUI;
class SwipeUI;
class WindowUI;
class SceneSettings;

/// The stage's front layer: the confirmation buttons and the skip button.
class FrontUI final : public Component {
    DESCRIBED(FrontUI, Component);

public:
    /// Runs when the skip button is clicked.
    Event<> Skip;

    void Init();
    void ShowConfirmButtons(Action<> onOk);
    void HideConfirmButtons();
    void ShowSkipButton();
    void HideSkipButton();
    void EnableSkipButton(bool enabled);
    const UIButtonCtrl& SkipButton() const { return _skipButton; }
    bool IsSkipButtonShown() const;

private:
    Ref<Node> _buttonsRoot;
    UIButtonCtrl _okButton;
    UIButtonCtrl _skipButton;
};

/// The download's progress: a percentage, the step among the steps, and a bar.
class ProgressUI final : public Component {
    DESCRIBED(ProgressUI, Component);

public:
    void Init();
    void OnProgress(double progress, int count, int max);
    void SetText(const std::string& text);
    void Show();
    void Hide();

private:
    Ref<Text> _downloadText;
    Ref<Text> _progressText;
    Ref<Text> _countText;
    Ref<Slider> _progressBar;
};

/// Holds the stage's interface parts and readies them.
class UIController : public SingltonSafe<UIController> {
    DESCRIBED(UIController, Component);

public:
    virtual void Init(const SceneSettings& settings);

    Ref<BackgroundUI> Background;
    Ref<WindowUI> WindowUI;
    Ref<ScreenUI> ScreenUI;
    Ref<FrontUI> Front;
    Ref<TalkUI> Talk;
    Ref<PanelStorage> PanelStorage;
    Ref<SwipeUI> Swipe;
    Ref<ItemStorage> ItemStorage;
};

} // namespace Tamsel::Introduct
