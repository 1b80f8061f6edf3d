#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Slider;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class PossessionCharacter;
class ProficiencyModel;
class UIDisplaySwitch;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class ProficiencyDetailModel;
class ProficiencyInfoModel;

/// One line of what a level brings.
class CaptionUI : public Component {
    DESCRIBED(CaptionUI, Component);

public:
    Ref<Text> CaptionText;
};

/// One proficiency level in the overlay: its grade, whether it is reached, and its lines.
class ProficiencyInfoUI : public Component {
    DESCRIBED(ProficiencyInfoUI, Component);

public:
    void Init(int captionCount);
    void Dispose();

    Ref<Text> GradeText;
    Ref<Node> CaptionsAnchor;
    Ref<Node> GetIcon;
    Ref<CaptionUI> CaptionUIPrefab;
    std::vector<Ref<CaptionUI>> CaptionUIs;
};

/// The overlay that lists every proficiency level above the first.
class ProficiencyDetailUI : public Component {
    DESCRIBED(ProficiencyDetailUI, Component);

public:
    void Init(const std::vector<ProficiencyInfoModel>& models);
    void Dispose();

    Ref<Node> InfosAnchor;
    Ref<Button> CloseButton;
    Ref<AnimatorCtrl> Animator;
    Ref<ProficiencyInfoUI> InfoUIPrefab;
    std::vector<Ref<ProficiencyInfoUI>> InfoUIs;
};

/// The small proficiency gauge of the status panel.
class ProfiencySimpleUI : public Component {
    DESCRIBED(ProfiencySimpleUI, Component);

public:
    Ref<Text> CurrentValueText;
    Ref<Text> MaxValueText;
    Ref<Slider> BarSlider;
    Ref<Text> LevelText;
    Ref<UIDisplaySwitch> Limited;
};

struct ProficiencyInfoUIRefrector {
    static void Refrect(ProficiencyInfoUI& view, const ProficiencyInfoModel& model);
};

struct ProficiencySimpleUIRefrector {
    /// Hidden without a model.
    static void Refrect(ProfiencySimpleUI& view, const ProficiencyModel* model);
};

/// Drives the overlay for one opening of the screen. Without an owned character it stays inert.
class ProficiencyDetailUIController : public Trackable {
public:
    ProficiencyDetailUIController(std::shared_ptr<ProficiencyDetailModel> model, Ref<ProficiencyDetailUI> ui);

    void Init();
    void RefrectUI();
    void Open();
    /// False while it has nothing to show or an animation still plays.
    bool Close();
    void Dispose();

private:
    std::shared_ptr<ProficiencyDetailModel> _model;
    Ref<ProficiencyDetailUI> _ui;
    Subscription _closeClick;
};

} // namespace Tamsel::CharacterDetail
