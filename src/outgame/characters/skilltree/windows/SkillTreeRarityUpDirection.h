#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class AbilityInfoUI;
class SimplePCSpineAnchor;
class UICharaImage;
} // namespace Tamsel

namespace Tamsel::SkillTree {

/// What plays once a rarity is broken: the figure, the level cap before and after, and the ability gained.
class SkillTreeRarityUpDirection : public AutoDisableAnimatorCtrl {
    DESCRIBED(SkillTreeRarityUpDirection, AutoDisableAnimatorCtrl);

public:
    static constexpr char AnimationNameFormat[] = "Rarity{0}";

    void SetBeforLimitLevel(int level);
    void SetAfterLimitLevel(int level);
    void SetAbility(int abilityId);
    void SetCharacter(int characterId);
    using AutoDisableAnimatorCtrl::Play;
    void Play(Rarity rarity);

    Action<> OnCloseEvent;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnCloseCallBack();

    Ref<Text> _levelBefor;
    Ref<Text> _levelAfter;
    Ref<AbilityInfoUI> _abilityDetail;
    /// The line of what the ability needs, hidden for one that always works.
    Ref<Node> _abilityNeeds;
    Ref<UICharaImage> _charaImage;
    Ref<SimplePCSpineAnchor> _spine;
    UIButtonCtrl _close;
    Ref<Node> _touchObj;
};

} // namespace Tamsel::SkillTree
