#pragma once

#include "Prelude.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <vector>

namespace Tamsel {
class IPlayModuleCtrlBase;
class PlayModuleCtrlObjectBase;
} // namespace Tamsel

namespace Tamsel::Battle {
class MemberRoundScore;
class MemberScore;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Presentation {
class BattleUIParty;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class BattleAttackInfo;
class EnemyMonster;
class PlayerAttackStudioCtrl;

/// The attack effects that still play; an effect leaves the list when its animation ends.
class PlayerATKEffectsCtrl : public Trackable {
public:
    void Add(const Ref<PlayModuleCtrlObjectBase>& effect);
    bool Empty();
    void Clear() { _effects.clear(); }

private:
    std::vector<Ref<PlayModuleCtrlObjectBase>> _effects;
};

/// One member's attack energy of the round: the link counts of its taps, kept in its round score.
class AttackInfoNode {
public:
    AttackInfoNode(std::shared_ptr<Party::PartyMember> member, std::shared_ptr<MemberScore> score);

    std::shared_ptr<Party::PartyMember> Member;
    std::shared_ptr<MemberScore> Score;

    MemberRoundScore& Round() const;

    /// One record per tap with energy, in tap order.
    std::vector<std::shared_ptr<BattleAttackInfo>> GetAtkInfos() const;

    /// The damage of one tap's link count before resolution.
    int DamageOf(int count) const;

    /// The sum of the damages of the taps.
    int TotalDamage() const;
    bool Empty() const;
};

/// Each member's attack energy.
using AttackTotal = OrderedMap<Party::PartyMember*, std::shared_ptr<AttackInfoNode>>;

/// One simulated hit of the party attack.
struct AtkSimulateData {
    std::shared_ptr<Party::PartyMember> _member;

    /// The member's place in the round's rotation; it chooses the studio slot.
    int _locate = 0;
    std::shared_ptr<BattleAttackInfo> _info;
    int _originDamage = 0;

    /// What the member still has to deal after this hit.
    int _remaineDamage = 0;
    std::shared_ptr<EnemyMonster> _target;
};

/// Turns the attack energy that the members' taps collected into hits: one hit per tap with energy, in rotation
/// order, each on the enemy that the hit before left standing; in fever one summed hit on every enemy. The round is
/// simulated first on a copy of the enemies' scores, so that targets, criticals and the total are known before anything
/// is shown; then the hits play one by one and each lands when its effect hits.
class PlayerAttackManager final : public Component {
    DESCRIBED(PlayerAttackManager, Component);

public:
    using Member = std::shared_ptr<Party::PartyMember>;
    using Enemy = std::shared_ptr<EnemyMonster>;

    float AttackDirectionSpanSec() const { return _attackDirectionSpanSec; }

    /// A node for each member of the party that has none yet.
    void Ready();

    /// Adds to the member's energy of the current tap.
    void Add(const Member& member, int num);

    /// No member has attack energy.
    bool Empty() const;
    bool IsEmpty(const Member& member) const;

    /// The member's pending damage: the sum over its taps of floor(TotalATK x the link rate of the tap's count).
    int TotalDamage(const Member& member) const;

    /// The pending damage of the whole party.
    int TotalDamageAll() const;

    /// The nodes with energy, in rotation order from the rotation member.
    std::vector<std::shared_ptr<AttackInfoNode>> ActiveNodes() const;

    void DispTotalDamage(const Member& member, int total);

    /// Every member's shown total back to 0 at once.
    void CleanTotalDamage();

    /// Simulates the round and answers the total damage dealt after resolution.
    int PreCalclateAttack(bool fever);

    Routine ApplyPartyAttack();

    /// The fever hit on every enemy of the wave; it ends in the frame it starts.
    Routine ApplyFeverAttack(float sec);

    bool IsFinishEffectAll() { return _effCtrl.Empty(); }

    /// Turns the camera to the target; false when it was the focus already or nothing turned.
    bool SetForcus(const Enemy& target);
    void ResetFocus(bool whithMotion);
    Routine WaitFocus();

    const std::vector<AtkSimulateData>& Simulated() const { return _smulateAtk; }

    /// A member's shown attack total should count to a value over some seconds.
    Event<Member, int, float> OnAtkEnergyChange;

private:
    Routine ApplyPlayerAttack(AtkSimulateData entry);
    std::shared_ptr<AttackInfoNode> Node(const Member& member) const;

    float _atkCountUpSec = 0.5f;
    float _atkCountDownSec = 0.5f;
    float _attackDirectionSpanSec = 0.2f;
    float _cameraSec = 0.5f;
    float _cameraReturnSec = 1.0f;
    Ref<PlayerAttackStudioCtrl> _atkStudio;
    Ref<Presentation::BattleUIParty> _party;

    AttackTotal _totalAtk;
    PlayerATKEffectsCtrl _effCtrl;
    std::vector<AtkSimulateData> _smulateAtk;
    Enemy _focusEnemy;
};

} // namespace Tamsel::Battle::Combat
