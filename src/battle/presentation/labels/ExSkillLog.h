#pragma once

#include "Prelude.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"

#include <memory>

namespace Engine {
class RawImage;
class Texture;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

/// One entry of the skill log: the ability's name and step, its captions, level and tag frame, beside the bust-up
/// picture of the member whose ability fires.
class ExSkillLogNode final : public BattleUIAbilityDetail {
    DESCRIBED(ExSkillLogNode, BattleUIAbilityDetail);

public:
    void Ready(const std::shared_ptr<const Combat::AbilityCtrl>& ability, std::shared_ptr<const Texture> picture);
    std::string MakeName(const Combat::AbilityCtrl& ability) const override;

    void Icon(std::shared_ptr<const Texture> picture);
    void PassiveAbility(bool passive) { _passive = passive; }
    bool Passive() const { return _passive; }

    void PlayIn();
    void PlayOut();
    void PlayAct();
    bool IsPlaying() const;
    /// Run once at the end of what the entry plays.
    Event<>& OnAnimationEnd();

private:
    Ref<RawImage> _icon;
    Ref<AnimatorCtrl> _ctrl;
    std::string _levelDispformat = "x{0}";
    bool _passive = false;
};

/// The log of abilities as they fire: an entry for each passive ability at the start of a battle and after a continue.
class ExSkillLogView final : public Component {
    DESCRIBED(ExSkillLogView, Component);

public:
    /// A hidden entry filled from the ability; the member's bust-up joins it when it has loaded.
    Ref<ExSkillLogNode> IssueNode(const std::shared_ptr<const Combat::AbilityCtrl>& ability,
                                  const std::shared_ptr<Party::PartyMember>& member, bool puzzle);
    void RefundNode(const Ref<ExSkillLogNode>& node);
    bool IsBusy() const { return _count > 0; }

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    Ref<Node> _nodeFolder;
    Ref<Node> _nodePuzzleFolder;
    Ref<ExSkillLogNode> _nodePrefab;
    Ref<PrefabPooler> _pooler;
    int _count = 0;
    std::shared_ptr<Party::PartyMember> _member;
};

} // namespace Tamsel::Battle::Presentation
