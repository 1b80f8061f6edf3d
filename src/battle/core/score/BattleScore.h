#pragma once

#include "Prelude.h"
#include "masterdata/dto/BattleDtos.h"
#include "util/containers/ScoreValues.h"

#include <memory>

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Party {
class PartyData;
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

// The scores of both sides are held by pointer and read in the source, so that a change of a unit's score rebuilds the
// files that read the scores, not all that follow how the battle stands. Those include ScoreCtrl.h.
class BattleObjectId;
class BattleUnit;
class EnemyScore;
class MemberScore;
class PartyScoreCtrl;
class UnitScore;
struct EnemySyncInfo;
template <class Enemy> class EnemysScoreCtrlOf;
using EnemysScoreCtrl = EnemysScoreCtrlOf<Combat::EnemyMonster>;

namespace EnemyTargets {
bool IsMultiBattle();
} // namespace EnemyTargets

/// How a battle stands. Win, TimeOut and Lose are final; Continue waits for the player's continue decision.
ENUM(BattleResult, int32_t, None, Win, Continue, TimeOut, Lose);

/// What the server is told of a battle at its end, counted while it runs.
class BattleRecord {
public:
    BattleRecord();
    BattleRecord(const BattleRecord&) = delete;
    BattleRecord& operator=(const BattleRecord&) = delete;

    /// Nothing adds to it: a solo battle has no continue.
    ScoreInt ContinueCount;
    ScoreInt FeverCount;
    ScoreInt SkillCount;
    ScoreInt AbilityCount;
    ScoreInt ColorBonusCount;

    /// Final damage of every hit on an enemy, by the attack's element.
    TotalCounts<Tamsel::Element> DamageTotal;

    /// Panels cleared, by type.
    TotalCounts<PanelType> PanelTypeClashTotal;

    /// The longest link fired outside fever.
    MaximumValue MaxLink;

    /// The largest damage of a round that has ended.
    MaximumValue MaxDamageInTurn;

    /// Damage dealt to enemies in the current round.
    ScoreInt DamageCounter;

    /// Everything back to 0 except AbilityCount.
    void Clear();
    void ProgressRound();
    void Dispose();
};

/// The runtime state of one battle: fever gauge, counters, mana, result, record, focus and the scores of both sides.
class BattleScore final : public Trackable {
public:
    using Record = BattleRecord;

    BattleScore();
    BattleScore(const BattleScore&) = delete;
    BattleScore& operator=(const BattleScore&) = delete;

    /// 1 is a full gauge.
    ScoreFloat Fever;

    /// Round within the wave, from 0; -1 between a new wave's start and its first round.
    ScoreInt Round;

    /// Round changes in the whole battle, so the 0-based index of the current round.
    ScoreInt TotalRound;

    /// Taps left to the current member.
    ScoreInt TurnNum;
    ScoreInt Wave;
    BattleRecord Records;

    /// Place of the current member in the round's rotation.
    ScoreInt RotationIndex;

    /// Mana of the current tap; every gain is added to TotalMana as well.
    ScoreInt Mana;
    ScoreInt TotalMana;

    /// Mana bonuses used.
    ScoreInt MachinaCount;

    /// The last action id handed out.
    ScoreInt UniqueActionID;

    /// The player may still decline a proposed fever in a multiplayer battle.
    bool HasVeto = false;
    bool AutoPlay = false;

    Event<std::shared_ptr<Combat::EnemyMonster>> OnFocusEnemyChange;

    /// After an enemy died, and the lock buffs it owned went.
    Event<> OnEnemyDeath;

    PartyScoreCtrl& MembersScore() { return *_members; }
    const PartyScoreCtrl& MembersScore() const { return *_members; }
    EnemysScoreCtrl& EnemysScore() { return *_enemys; }
    const EnemysScoreCtrl& EnemysScore() const { return *_enemys; }

    void Init(const Party::PartyData& party);
    void ProgressWave();
    void ProgressRound();

    /// A new tap of the member: no mana yet.
    void NextTap(const std::shared_ptr<Party::PartyMember>& member);

    /// True once the round's rotation is complete.
    bool NextRotation();
    bool FixRotation() const;

    /// The party slot at that offset from the round's opener, which moves on by one slot every round.
    int GetRotationId(int offset) const;
    int RotationId() const { return GetRotationId(RotationIndex.Value()); }

    bool ReadyFever() const { return Fever.Value() >= 1; }

    BattleResult Result() const { return _result; }
    void SetResult(BattleResult result) { _result = result; }
    bool Win() const { return _result == BattleResult::Win; }
    bool IsBattleEnd() const;
    bool FixResult() const { return _result != BattleResult::None && _result != BattleResult::Continue; }
    bool NoResult() const { return _result == BattleResult::None; }

    /// Ignored once the battle has ended.
    void TryResult(BattleResult result);

    /// The player continues a lost battle: full hit points, no buffs, an empty record.
    void Continue();

    int NextEnemyUniqueID() { return ++_enemyUniqueIDLast; }
    int CreateUniqueActionID();

    /// A second tap on the focused enemy removes the focus.
    void SwitchFocusEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy);
    void SyncFocusEnemy(const std::shared_ptr<Combat::EnemyMonster>& enemy);
    const std::shared_ptr<Combat::EnemyMonster>& FocusEnemy() const { return _focusEnemy; }

    std::shared_ptr<MemberScore> GetScore(const std::shared_ptr<Party::PartyMember>& member) const;
    std::shared_ptr<EnemyScore> GetScore(const std::shared_ptr<Combat::EnemyMonster>& enemy) const;

    /// A member's or an enemy's score; null for null or for a unit that has none.
    std::shared_ptr<UnitScore> GetUnitScore(const BattleUnit* unit) const;

    bool AllEnemyDeath() const;
    bool AllMemberDeath() const;
    Event<>& OnAllEnemyDeath();

    /// A detached copy of the enemies' scores, for previewing an attack.
    std::shared_ptr<EnemysScoreCtrl> MakeEnemyScoreEmulator() const;

    /// Only in a multiplayer battle: the shared enemy takes the server's state (forced once won).
    /// Made where the enemies are known, since it reads their remaining lives.
    template <class Ctrl = EnemysScoreCtrl> bool SyncEnemy(const EnemySyncInfo& info) {
        return EnemyTargets::IsMultiBattle() && static_cast<Ctrl&>(*_enemys).Sync(info, Win());
    }

    /// Only in a multiplayer battle: real time to the buffs that run on their own clock.
    void UpdateTimer();

    /// Removes the lock buffs that the unit of this id owns from every member and enemy.
    void RemoveLockBuff(BattleObjectId& unitId);

    /// What the quest end request carries.
    BattleRecordDto Dto() const;

    void Dispose();

private:
    std::shared_ptr<PartyScoreCtrl> _members;
    std::shared_ptr<EnemysScoreCtrl> _enemys;
    int _enemyUniqueIDLast = 0;
    BattleResult _result = BattleResult::None;
    std::shared_ptr<Combat::EnemyMonster> _focusEnemy;
};

} // namespace Tamsel::Battle
