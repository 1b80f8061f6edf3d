#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class StanceInfoUI;
class StatusUI;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class IStanceDetail;
class StanceSelectToggleGroup;

/// The stance window of the home layer: one stance of a character at a time, chosen in a row of toggles.
class StanceDetailUI : public Component {
    DESCRIBED(StanceDetailUI, Component);

public:
    Ref<Tamsel::StanceInfoUI> StanceInfoUI;
    Ref<Tamsel::StatusUI> StatusUI;
    Ref<Text> AbilityName;
    Ref<Node> PassiveAbilityHeader;
    Ref<Node> ActiveAbilityHeader;
    Ref<Image> ElementImage;
    Ref<Text> NeedsPanelCountText;
    Ref<Text> AbilityCaptionText;
    Ref<Button> LimitBreakButton;
    Ref<Button> SetButton;
    Ref<Button> RemoveButton;
    Ref<Button> CloseButton;
    Ref<StanceSelectToggleGroup> SelectToggleGroup;
    Ref<Node> UnlockConditionRoot;
    Ref<Text> UnlockConditionText;
    Ref<Node> WhiteScreenObject;
    Ref<Node> BlackScreenObject;
    Ref<AnimatorCtrl> Animator;
};

struct StanceDetailUIRefrector {
    static void Refrect(StanceDetailUI& ui, const IStanceDetail& model);
};

/// Drives the stance window for one opening: the stances of one character, and what their buttons ask for.
class StanceDetailUIController : public Trackable {
public:
    StanceDetailUIController(std::vector<std::shared_ptr<IStanceDetail>> models, Ref<StanceDetailUI> ui);

    void Init();
    void Dispose();
    void RefrectUI();
    void Open();
    /// False while an animation plays.
    bool Close();

    int CharacterId() const;
    bool IsOpen() const;

    Action<int> OnPushedSetButton;
    Action<> OnPushedRemoveButton;
    Action<std::shared_ptr<IStanceDetail>> OnPushedLimitBreakButton;
    Action<> OnPushedCloseButton;

private:
    bool OnBackButton();
    const std::shared_ptr<IStanceDetail>& Current() const;

    std::vector<std::shared_ptr<IStanceDetail>> _models;
    Ref<StanceDetailUI> _ui;
    int currentIndex = 0;
    std::vector<Subscription> _clicks;
    Subscription _toggleChange;
    bool _voicesLoaded = false;
};

} // namespace Tamsel::CharacterDetail
