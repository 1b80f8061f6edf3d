#pragma once

#include "Prelude.h"
#include "ui/buttons/UITappableObject.h"
#include "ui/icons/Marks.h"
#include "util/playback/AnimatorCtrl.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {
class UIGaugeCtrlBase;
} // namespace Tamsel

namespace Tamsel::Battle {
class BattleUnit;
class MemberScore;
class ScoreIntRange;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {
class MultiPlayBalloon;
class PartyData;
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {

class BattleUIAttackCounter;
class BattleUIBuffDisplay;
class BattleUIBuffIconFactory;
class BattleUIPartyHP;
class BattleUIPartyMemberSKill;
class BattleUITurnNum;

using TapEvent = UITappableObject::TapEvent;

/// One seat of the party panel.
class BattleUIPartyMemberAnchor final : public AnimatorCtrl {
    DESCRIBED(BattleUIPartyMemberAnchor, AnimatorCtrl);

public:
    const Ref<Node>& Anchor() const { return _anchor; }

private:
    Ref<Node> _anchor;
};

/// A member's card on the party panel: face, element, role, HP, buffs, skill, attack count, rebirth count and
/// knock-out mark, with one tap area for the detail and one for the skill.
class BattleUIPartyMenber final : public AnimatorCtrl {
    DESCRIBED(BattleUIPartyMenber, AnimatorCtrl);

public:
    /// Follows the member's score from now on.
    void Joint(const std::shared_ptr<MemberScore>& score, const Ref<BattleUIBuffIconFactory>& factory);
    void UpdateMember(float delta);
    void CountAtk(int num, float sec);
    void PlayAction(float delay) { Play("NormalAction", 0, delay); }
    void PlayReturn() { Play("NormalReturn"); }

    void SetIcon(std::shared_ptr<const Sprite> icon);
    void SetRole(CharacterRole role) { _roleIcon.SetRole(role); }
    void SetElementIcon(std::shared_ptr<const Sprite> sprite);
    void SetBGIcon(Color color);
    void SetYour(bool your);
    void SetShake(bool) {}
    bool InFever = false;

    const Ref<BattleUIPartyMemberSKill>& Skill() const { return _skill; }
    const Ref<BattleUIPartyHP>& HP() const { return _hp; }
    const Ref<BattleUIAttackCounter>& AtkCount() const { return _atkCount; }
    const Ref<Node>& DamagePopAnchore() const { return _damagePopAnchore; }
    const Ref<Node>& LabelPopAnchore() const { return _labelPopAnchore; }
    const Ref<Node>& ActAnchor() const { return _actAnchor; }
    Ref<Node> DetailTapArea() const { return _tapDetail ? _tapDetail->RefTappableArea() : nullptr; }
    Ref<Node> SkillTapArea() const { return _tapSkill ? _tapSkill->RefTappableArea() : nullptr; }
    const Ref<AnimatorCtrl>& KnockOut() const { return _effKnockOut; }

    /// The count of heal panels that the member still needs to revive, shown while it is down; null on a card without.
    const Ref<Text>& RebirthCounter() const { return _rebarthCounter; }

    Action<TapEvent> OnClickCallBack;
    Function<std::shared_ptr<const Sprite>(bool)> FunctionGetIcon;

    void OnUpdateHP(const ScoreIntRange& range, int add);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void OnDangerSwitch(bool danger);
    void Click(TapEvent tap);

    Ref<Image> _icon;
    Ref<Image> _elmIcon;
    Ref<Image> _bgIcon;
    Ref<BattleUIPartyMemberSKill> _skill;
    Ref<UITappableObject> _tapDetail;
    Ref<UITappableObject> _tapSkill;
    Ref<Node> _damagePopAnchore;
    Ref<Node> _labelPopAnchore;
    Ref<Node> _yourMark;
    Ref<BattleUIBuffDisplay> _buffCtrl;
    Ref<BattleUIAttackCounter> _atkCount;
    Ref<BattleUIPartyHP> _hp;
    Ref<AnimatorCtrl> _effKnockOut;
    Ref<Text> _rebarthCounter;
    Ref<UIGaugeCtrlBase> _rebarthGauge;
    UIRoleCtrl _roleIcon;
    Ref<Node> _actAnchor;
    SubscriptionBag _joint;
};

/// The row of the four member cards: it highlights the member whose turn it is, re-seats the cards in the order of
/// the new round, and gives the places where a member's numbers, labels and effects appear.
class BattleUIParty final : public AnimatorCtrl {
    DESCRIBED(BattleUIParty, AnimatorCtrl);

public:
    struct RoundNumber {
        float Number = 0;
        std::string Voice;
        RECORD(RoundNumber, Number, Voice);
    };

    void Init(const Party::PartyData& party);
    Ref<BattleUIPartyMenber> Item(const std::shared_ptr<Party::PartyMember>& member) const;
    void SetVisible(bool visible);
    void PlayRotation();
    void EndRotation();
    Routine PlaySwap();
    void PlayAction(int inPartyIndex);
    void PlayReturn(int id);
    bool IsPlaying() const override;

    Ref<Node> GetPopAnchor(const std::shared_ptr<Party::PartyMember>& target) const;
    Ref<Node> GetLabelPopAnchor(const std::shared_ptr<Party::PartyMember>& target) const;
    Ref<Node> GetAnchor(const BattleUnit* target) const;

    void InitTurn();
    void MemberInfoUpdate(const Party::PartyData& party);
    void AlignmentUI() {}
    void JointAnchor(const Ref<BattleUIPartyMenber>& icon, const Ref<Node>& parent) const;

    const Ref<BattleUIPartyMenber>& ActiveIcon() const { return _activeIcon; }
    const std::array<Ref<BattleUIPartyMenber>, 4>& Icons() const { return _icons; }
    const std::map<float, bool>& NiceRoundNumberFlags() const { return _niceRoundNumberflags; }

    /// Every tap on a card: the card's index and the gesture.
    Event<int, TapEvent> OnSkillBtnClickCallBack;

private:
    void WhenCreated() override;
    void MakeIcons();
    void SetMemberInfo(const Ref<BattleUIPartyMenber>& icon, const std::shared_ptr<Party::PartyMember>& member) const;
    void OnActChangeCallBack(int value, int add);

    std::vector<Ref<BattleUIPartyMemberAnchor>> _anchors;
    Ref<Node> _allPopAnchor;
    Ref<BattleUIPartyMenber> _iconPrefab;
    Ref<BattleUIBuffIconFactory> _iconFactory;
    std::vector<RoundNumber> _niceRoundNumbers;
    /// Gives the balloon its place and scale on a card.
    Ref<Party::MultiPlayBalloon> _balloonPrefab;
    Ref<BattleUITurnNum> _actUI;
    Ref<Party::MultiPlayBalloon> _balloon;
    std::map<float, bool> _niceRoundNumberflags;
    Ref<BattleUIPartyMenber> _activeIcon;
    std::array<Ref<BattleUIPartyMenber>, 4> _icons;
    bool _made = false;
    Subscription _turnNum;
};

} // namespace Tamsel::Battle::Presentation
