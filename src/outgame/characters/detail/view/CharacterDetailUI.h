#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Graphic;
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class EquipIcon;
class PinchManager;
class StanceInfoUI;
class UICharaIconImage;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

class HighlightToggle;
class ProfiencySimpleUI;
class Tag;
class TagContainer;

/// One costume in the strip under the figure.
class DressIcon : public Component {
    DESCRIBED(DressIcon, Component);

public:
    /// Replaces the icon's click listeners by one that ignores clicks within a second of the last.
    void Init(Action<> onClicked);
    void Dispose();

    Ref<UICharaIconImage> CharaIcon;
    Ref<Engine::Button> Button;
    /// Shown on the costume worn.
    Ref<Node> Selected;

private:
    Subscription _click;
};

/// The character detail screen's main view: the figure, the status and profile panels and the bottom bar.
class CharacterDetailUI : public Component {
    DESCRIBED(CharacterDetailUI, Component);

public:
    /// Makes or destroys icons at the end of the strip until it holds that many.
    void ResetDressIcons(int dressCount);
    void Dispose();

    Ref<Node> SpineAnchor;
    std::string SortingLayer;
    int SortingOrder = 0;
    Ref<Button> ChangeModeButton;
    Ref<AnimatorCtrl> StatusAnimator;
    Ref<AnimatorCtrl> ProfileAnimator;
    Ref<AnimatorCtrl> BottomAnimator;
    Ref<Graphic> CharacterTapArea;
    Ref<PinchManager> _pinchManager;
    /// The smallest and the largest scale of the figure.
    Vec2 _pinchLimitCharaScale{0.6f, 1.6f};

    Ref<Text> NameText;
    Ref<Text> VoiceActorNameText;
    Ref<Image> RarityImage;
    Ref<Image> ElementImage;
    Ref<Image> RoleIconImage;
    Ref<Text> RoleNameText;
    Ref<Text> LevelValueText;
    Ref<Text> TotalStatusValueText;
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
    Ref<Text> HpAdditionValueText;
    Ref<Text> AtkAdditionValueText;
    Ref<Text> DefAdditionValueText;
    Ref<Text> HealAdditionValueText;
    Ref<Text> CriticalRatioAdditionValueText;
    Ref<Text> CriticalScaleAdditionValueText;
    Ref<ProfiencySimpleUI> ProficiencyUI;
    Ref<Button> ProficiencyDetailButton;
    Ref<Button> EquipButton;
    Ref<Tamsel::EquipIcon> EquipIcon;
    Ref<Node> StanceNoDataObject;
    Ref<Tamsel::StanceInfoUI> StanceInfoUI;

    Ref<Tag> SexTag;
    Ref<Tag> GraduateTag;
    Ref<Tag> JobTag;
    Ref<Tag> HairstyleTag;
    Ref<TagContainer> PersonalitiesTagContainer;
    Ref<TagContainer> FeatureTagContainer;
    Ref<TagContainer> OptionTagContainer;
    Ref<Text> CaptionText;
    Ref<Text> ProfileVoiceActorNameText;

    Ref<HighlightToggle> FavoriteToggle;
    Ref<HighlightToggle> SupporterToggle;
    Ref<Button> ScenarioButton;
    Ref<Button> CostumeButton;
    Ref<Button> ResonanceBoardButton;
    Ref<Button> SkillDetailButton;
    Ref<Button> StanceDetailButton;
    Ref<Button> VoiceButton;
    Ref<Button> IllustButton;
    Ref<Button> OpenViewerButton;
    Ref<Button> CloseViewerButton;

    Ref<Node> DressContents;
    Ref<Node> DressIconAnchor;
    Ref<DressIcon> DressIconPrefab;
    std::vector<Ref<DressIcon>> DressIcons;
};

} // namespace Tamsel::CharacterDetail
