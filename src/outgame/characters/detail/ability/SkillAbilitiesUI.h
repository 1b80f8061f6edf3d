#pragma once

#include "ui/models/ModelViews.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class CharacterAbilityModel;
class EquipAbilityModel;
class IEquipAbility;
class SkillModel;
class StanceAbilityModel;
class UIItemListSimple;
} // namespace Tamsel

namespace Tamsel::CharacterDetail::SkillAbility {

/// The main skill: its name, what it does and how long it charges.
class SkillInfoUI : public Component {
    DESCRIBED(SkillInfoUI, Component);

public:
    Ref<Text> NameText;
    Ref<Text> CaptionText;
    Ref<Text> CDText;
    Ref<EffectIconListUI> EffectIconList;
};

/// One of the character's own abilities, with its level and the button that raises it.
class CharacterAbilityInfoUI : public AbilityInfoUI {
    DESCRIBED(CharacterAbilityInfoUI, AbilityInfoUI);

public:
    Ref<Text> LevelText;
    Ref<Text> MaxLevelText;
    Ref<Button> LevelUpButton;
    Ref<Node> LockedObject;
    Ref<Image> UnlockRarityImage;
    /// The line that says what the ability needs; an ability that always works needs nothing, so it is hidden.
    Ref<Node> NeedsObject;
};

/// The set stance's ability.
class StanceAbilityInfoUI : public AbilityInfoUI {
    DESCRIBED(StanceAbilityInfoUI, AbilityInfoUI);

public:
    Ref<Node> NotSetObject;
    /// The line that says what the ability needs, words and all; hidden with its count while no stance is set.
    Ref<Node> NeedsObject;
};

/// The worn equipment's ability.
class EquipAbilityInfoUI : public AbilityInfoUI {
    DESCRIBED(EquipAbilityInfoUI, AbilityInfoUI);

public:
    Ref<Text> LevelText;
    Ref<Text> MaxLevelText;
    Ref<Node> NotEquippedObject;
    Ref<Node> NotHasAbilityObject;
    /// The line that says what the ability needs, words and all; hidden with its count while there is no ability.
    Ref<Node> NeedsObject;
};

/// The skill and every ability of a character.
class DetailsUI : public Component {
    DESCRIBED(DetailsUI, Component);

public:
    Ref<SkillInfoUI> SkillInfo;
    std::vector<Ref<CharacterAbilityInfoUI>> CharacterAbilityInfos;
    Ref<StanceAbilityInfoUI> StanceAbilityInfo;
    Ref<EquipAbilityInfoUI> EquipAbilityInfo;
    Ref<Button> CloseButton;
    Ref<AnimatorCtrl> Animator;
};

/// What raising one ability by a level costs.
class EnhanceConfirmUI : public Component {
    DESCRIBED(EnhanceConfirmUI, Component);

public:
    /// From so many materials on, the list is this high.
    struct HeightBorder {
        int Border = 0;
        int Height = 0;

        RECORD(HeightBorder, Border, Height);
    };

    /// Gives the material list the height for the icons in it.
    void FitItems();

    Ref<CharacterAbilityInfoUI> AbilityInfoUI;
    Ref<UIItemListSimple> _needItemsUI;
    Ref<Text> NeedsCoinText;
    Ref<Text> HasCoinText;
    Ref<Button> CancelButton;
    Ref<Button> EnhanceButton;
    Ref<AnimatorCtrl> Animator;
    Ref<AnimatorCtrl> EffectAnimator;
    Ref<Node> _listSpace;
    std::vector<HeightBorder> _listSpaceSetting = {{0, 195}, {5, 365}, {9, 530}, {13, 695}};
};

/// The level-up's result, which the common reward window shows.
class EnhanceResultUI : public Component {
    DESCRIBED(EnhanceResultUI, Component);
};

/// The ability window of the home layer.
class SkillAbilitiesUI : public Component {
    DESCRIBED(SkillAbilitiesUI, Component);

public:
    Ref<AnimatorCtrl> BackgroundAnimator;
    Ref<SkillAbility::DetailsUI> DetailsUI;
    Ref<SkillAbility::EnhanceConfirmUI> EnhanceConfirmUI;
    Ref<SkillAbility::EnhanceResultUI> EnhanceResultUI;
};

struct CharacterAbilityInfoUIRefrector {
    static void Refrect(CharacterAbilityInfoUI& ui, const CharacterAbilityModel& model);
};

struct SkillInfoUIRefrector {
    static void Refrect(SkillInfoUI& ui, const SkillModel& model);
};

struct StanceAbilityInfoUIRefrector {
    static void Refrect(StanceAbilityInfoUI& ui, const StanceAbilityModel* model, bool isSetStance);
};

struct EquipAbilityInfoUIRefrector {
    static void Refrect(EquipAbilityInfoUI& ui, const IEquipAbility* model, bool isEquipped);
};

} // namespace Tamsel::CharacterDetail::SkillAbility
