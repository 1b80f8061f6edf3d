#pragma once

#include "Prelude.h"
#include "api/realtime/Entities.h"
#include "battle/core/resources/BattleResources.h"
#include "masterdata/enums/BuffEnumsFwd.h"
#include "masterdata/enums/MultiEnumsFwd.h"
#include "util/containers/ScoreValues.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle::Party {
class PartyMember;
class PartyData;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle {

class BattleUnit;
class BuffCtrl;
class BuffInfo;

/// The runtime score of one unit in the current battle: its id for buffs, its buffs and its hit points.
class UnitScore : public Trackable {
public:
    virtual ~UnitScore() = default;

    /// Taken the first time it is read.
    int UnitId() { return _unitId.ObjectId(); }
    BattleObjectId& UnitIdHolder() { return _unitId; }

    /// Null until the battle's buffs are built.
    std::shared_ptr<BuffCtrl> Buff;
    std::shared_ptr<ScoreIntRange> HP = std::make_shared<ScoreIntRange>();

    bool IsDeath() const { return HP->Value() < 1; }

    /// Buffs that run on their own clock in a multiplayer battle; time is real seconds since start-up.
    void UpdateOwnTimer(float time);

    virtual void ProgressRound() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

protected:
    BattleObjectId _unitId;
};

/// The attack energy of one tap.
struct ActionCharcoal {
    int Tap = 0;
    int AtkCharcoal = 0;
};

/// What the member's taps produced in the current round.
class MemberRoundScore {
public:
    int TapCounter = 0;
    std::vector<ActionCharcoal> ActCharcoal;
    ScoreInt HealCharcoal;

    void NextTap() { ++TapCounter; }

    /// Adds to the entry of the current tap, making it when the last entry belongs to an earlier one.
    void AddAtkCharcoal(int amount);
    void AddHealCharcoal(int amount) { HealCharcoal.add(amount); }
    int TotalAtkCharcoal() const;

    /// The attack energies above 0, in tap order.
    std::vector<int> GetAtkCharcoals() const;

    /// The heal energy, which then is 0.
    int PopHealCharcoal();
    void Clear();

    /// The round as a peer receives it: every tap's energy (zeros included) and the heal energy.
    Entities::PlayerAttackInfoBase Sync() const;

    /// Takes a peer's round; its heals must hold at least one value.
    void Sync(const Entities::PlayerAttackInfoBase& info);
};

/// A party member's score: besides hit points, the round's energy, the skill cooldown and the rebirth counter.
class MemberScore final : public UnitScore {
public:
    MemberRoundScore Round;

    /// Rounds since the main skill was used; the skill is ready when it is full.
    std::shared_ptr<ScoreIntRange> SkillCoolDown = std::make_shared<ScoreIntRange>();

    /// Heal energy still needed to come back; 0 while alive.
    std::shared_ptr<ScoreIntRange> RebirthCount = std::make_shared<ScoreIntRange>();

    /// Whether the skill is locked now.
    Event<bool> OnSkillLockCallBack;

    /// While a valid skill lock buff is on the member.
    bool SkillLocked() const;

    void Init(const std::shared_ptr<Party::PartyMember>& member);
    void ProgressRound() override;
    void Reset() override;

    /// Back to life with `heal` hit points, or with the settings' rebirth share of the maximum when heal is 0 or less.
    void Rebirth(int heal);
    void UseSkill(int coolDown);
    void Dispose() override;

private:
    void OnHPChange(const ScoreIntRange& hp, int amount);
    void OnBuffChange(BuffKind kind, bool present);
};

/// What a multiplayer server says of its shared enemy.
struct EnemySyncInfo {
    int Mode = 0;
    int64_t Hp = 0;
    float StatusRatio = 0;
    MultiBattleStatus Status{};

    template <class Message> static EnemySyncInfo From(const Message& message) {
        return {message.Mode, message.Hp, message.StatusRatio, message.Status};
    }
};

/// An enemy's score: besides hit points, the form it was in and its multiplayer state.
class EnemyScore final : public UnitScore {
public:
    /// Gives the score its own buffs and takes the enemy's values; a sync info also gives the rage state.
    template <class Enemy> EnemyScore(const Enemy& enemy, const EnemySyncInfo* sync) {
        MakeBuffs();
        Set(enemy, sync);
        if (sync != nullptr) {
            RageStatus = sync->Status;
        }
    }

    /// A copy for simulating an attack: hit points without listeners and the buffs; no form or state.
    explicit EnemyScore(const EnemyScore& other);

    uint8_t Mode = 0;
    MultiBattleStatus RageStatus{};

    /// The status and the share of the status gauge that is filled.
    Event<MultiBattleStatus, float> OnRageStatusSet;

    template <class Enemy> void Set(const Enemy& enemy, const EnemySyncInfo* sync) {
        SetValues(enemy.BasicMHp(), enemy.Mode(), sync);
    }

    void ProgressRound() override;
    void Reset() override;
    void Dispose() override;

    /// Takes the server's state. True when its hit points were taken: the same form, or forced. An enemy whose server
    /// form is already further on is left at 0.
    bool Sync(const EnemySyncInfo& info, bool force);

private:
    void MakeBuffs();
    void SetValues(int maxHp, uint8_t mode, const EnemySyncInfo* sync);
};

/// The buff reads and changes that scores need.
namespace BuffReads {

/// The per-mille sum of the affect's efficacies, 0 without buffs.
int EfficacyValue(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect);

/// That sum as a ratio: per mille / 1000.
float EfficacyRatio(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect);

/// The same with per-element parts added into `perElement` (six entries), which may be null.
float EfficacyRatio(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect, std::vector<int>* perElement);

/// Whether a valid buff of the kind is on.
bool IsExist(const std::shared_ptr<BuffCtrl>& buff, BuffKind kind);

/// Whether any buff in force carries the affect.
bool HasAffect(const std::shared_ptr<BuffCtrl>& buff, BuffAffect affect);

void Clear(const std::shared_ptr<BuffCtrl>& buff);
void ProgressRound(const std::shared_ptr<BuffCtrl>& buff);
void UpdateOwnTimer(const std::shared_ptr<BuffCtrl>& buff, float time);

/// Removes the removable buffs, of one category or (with None) of all.
void RemoveBuff(const std::shared_ptr<BuffCtrl>& buff, BuffCategory category);
void RemoveLockBuff(const std::shared_ptr<BuffCtrl>& buff, int unitId);

/// Listens to the buffs' changes, replacing every other listener when `replace` is set.
void OnChange(const std::shared_ptr<BuffCtrl>& buff, Action<BuffKind, bool> listener, bool replace);

/// Whether the kind's setting carries the affect.
bool KindHasAffect(BuffKind kind, BuffAffect affect);

/// Lands a copy of the buff on the unit through its kind's setting; false when it has none or the unit refused it.
bool Apply(const std::shared_ptr<BattleUnit>& unit, const std::shared_ptr<BuffCtrl>& buff, const BuffInfo& info);

} // namespace BuffReads

} // namespace Tamsel::Battle
