#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {

// Views that only hold their parts. The reflectors fill them.

/// The icons of an ability's effects.
class EffectIconListUI : public Component {
    DESCRIBED(EffectIconListUI, Component);

public:
    std::vector<Ref<Image>> Images;
};

/// One ability.
class AbilityInfoUI : public Component {
    DESCRIBED(AbilityInfoUI, Component);

public:
    Ref<Text> NameText;
    Ref<Text> CaptionText;
    Ref<Node> PassiveAbilityTag;
    Ref<Node> ActiveAbilityTag;
    Ref<Image> NeedsElementImage;
    Ref<Text> NeedsPanelCountText;
    Ref<EffectIconListUI> EffectIconList;
};

/// One stance.
class StanceInfoUI : public Component {
    DESCRIBED(StanceInfoUI, Component);

public:
    Ref<Text> SubRoleNameText;
    Ref<Image> SubRoleImage;
    Ref<Node> LockedObject;
    Ref<Node> LimitBreakRoot;
    Ref<Text> LimitBreakCountText;
    Ref<Text> MaxLimitBreakCountText;

    /// One for each level of limit break.
    std::vector<Ref<Image>> DotImages;
};

/// A block of percentage bonuses.
class StatusUI : public Component {
    DESCRIBED(StatusUI, Component);

public:
    Ref<Text> HpValueText;
    Ref<Text> AtkValueText;
    Ref<Text> DefValueText;
    Ref<Text> HealValueText;
    Ref<Text> CriticalRatioValueText;
    Ref<Text> CriticalScaleValueText;
};

} // namespace Tamsel
