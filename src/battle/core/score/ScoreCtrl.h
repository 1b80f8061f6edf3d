#pragma once

#include "Prelude.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/score/UnitScore.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tamsel::Setting::Battle {
class CombatSetting;
} // namespace Tamsel::Setting::Battle

namespace Tamsel::Setting {
class ElementSetting;
} // namespace Tamsel::Setting

namespace Tamsel::Battle {

/// What hit resolution needs of a target beyond its score.
struct HitTarget {
    /// No score, of no element, no defence.
    HitTarget();
    HitTarget(UnitScore* score, Tamsel::Element element, int totalDef)
        : Score(score), Element(element), TotalDEF(totalDef) {}

    UnitScore* Score = nullptr;
    Tamsel::Element Element;
    int TotalDEF = 0;
};

/// The rules that resolve a hit; null settings read as the fallbacks (no critical bonus, every relation x1).
struct HitRules {
    const Setting::Battle::CombatSetting* Combat = nullptr;
    const Setting::ElementSetting* Elements = nullptr;

    /// The rules of the current battle's settings.
    static HitRules Current();
};

/// Resolves one hit against a target: critical, reactions, element and defence, heals, instant death. Only the record
/// changes; the hit points change when the caller applies it. `critical` says whether the caller has decided the
/// critical already (the record then carries `Critical` or not).
void ResolveHit(Combat::BattleAttackInfo& attack, const HitTarget& target, bool critical, const HitRules& rules);

/// The scores of one side, kept in the order in which units were added.
template <class UNIT, class SCORE> class UnitsScoreCtrl : public Trackable {
public:
    using UnitPtr = std::shared_ptr<UNIT>;
    using ScorePtr = std::shared_ptr<SCORE>;

    /// The border of the critical formulas.
    static constexpr int CRCalcFixedNumber = 100;

    UnitsScoreCtrl() = default;
    UnitsScoreCtrl(const UnitsScoreCtrl&) = delete;
    UnitsScoreCtrl& operator=(const UnitsScoreCtrl&) = delete;
    ~UnitsScoreCtrl() override = default;

    int Count() const { return static_cast<int>(_scores.size()); }

    /// Null for a unit without a score.
    ScorePtr operator[](const UnitPtr& unit) const {
        const Entry* entry = Find(unit.get());
        return entry != nullptr ? entry->score : nullptr;
    }

    /// Null for a unit without a score. Takes any unit, whatever its side.
    ScorePtr FindByUnit(const BattleUnit* unit) const {
        for (const Entry& entry : _scores) {
            if (entry.base == unit) {
                return entry.score;
            }
        }
        return nullptr;
    }

    void Set(const UnitPtr& unit, ScorePtr score) {
        if (Entry* entry = Find(unit.get())) {
            entry->score = std::move(score);
        } else {
            Add(unit, std::move(score));
        }
    }

    /// Ignored for a known unit. Every change of the score's hit points then calls OnHPUpdate.
    void Add(const UnitPtr& unit, ScorePtr score) {
        if (!unit || !score || Find(unit.get()) != nullptr) {
            return;
        }
        score->HP->OnChangeCallBack.Add(this, [this](const ScoreIntRange&, int) { OnHPUpdate(); });
        _scores.push_back({unit, static_cast<const BattleUnit*>(unit.get()), std::move(score)});
    }

    /// From the last added to the first.
    std::vector<ScorePtr> GetScores() const {
        std::vector<ScorePtr> scores;
        for (auto entry = _scores.rbegin(); entry != _scores.rend(); ++entry) {
            scores.push_back(entry->score);
        }
        return scores;
    }

    /// The units in adding order.
    std::vector<UnitPtr> Units() const {
        std::vector<UnitPtr> units;
        for (const Entry& entry : _scores) {
            units.push_back(entry.unit);
        }
        return units;
    }

    virtual void Clear() { _scores.clear(); }

    virtual void ResetScore() {
        for (const Entry& entry : _scores) {
            entry.score->Reset();
        }
    }

    void ProgressRound() {
        for (const Entry& entry : _scores) {
            entry.score->ProgressRound();
        }
        AfterBuffChange();
    }

    void UpdateOwnTimer(float time) {
        for (const Entry& entry : _scores) {
            entry.score->UpdateOwnTimer(time);
        }
        AfterBuffChange();
    }

    virtual void Dispose() {
        for (const Entry& entry : _scores) {
            entry.score->Dispose();
        }
    }

    /// Applies a buff to the unit, or with null to every unit from the last added to the first.
    template <class Info> void AddBuff(const Info& info, const UnitPtr& unit) {
        for (const ScorePtr& score : Targets(unit)) {
            const auto entry = std::ranges::find(_scores, score, &Entry::score);
            if (entry != _scores.end()) {
                BuffReads::Apply(entry->unit, score->Buff, info);
            }
        }
        AfterBuffChange();
    }

    /// Removes the removable buffs of a category from the unit, or with null from every unit.
    void RemoveBuff(BuffCategory category, const UnitPtr& unit) {
        for (const ScorePtr& score : Targets(unit)) {
            BuffReads::RemoveBuff(score->Buff, category);
        }
        AfterBuffChange();
    }

    /// Removes from every unit the lock buffs that the unit of this id owns.
    void RemoveBuff(int unitId) {
        for (const Entry& entry : _scores) {
            BuffReads::RemoveLockBuff(entry.score->Buff, unitId);
        }
        AfterBuffChange();
    }

    /// The sum over all units of the affect's ratio; per-element parts go into `perElement`.
    float GetTotalEfficacy(BuffAffect affect, std::vector<int>* perElement) const {
        float total = 0;
        for (const Entry& entry : _scores) {
            total += BuffReads::EfficacyRatio(entry.score->Buff, affect, perElement);
        }
        return total;
    }

    /// Resolves the hit on the target without touching its hit points; null for an unknown or null target.
    std::shared_ptr<UNIT> CalcDamaged(Combat::BattleAttackInfo& attack, const UnitPtr& target, bool critical) {
        const ScorePtr score = (*this)[target];
        if (!score) {
            return nullptr;
        }
        ResolveHit(attack, HitTarget{score.get(), target->Element(), target->TotalDEF()}, critical,
                   HitRules::Current());
        AfterResolve(attack);
        return target;
    }

    /// Takes `damage` off the target's hit points; a negative damage heals.
    virtual void ApplyDamage(const UnitPtr& target, int damage) {
        const ScorePtr score = (*this)[target];
        if (score && damage != 0) {
            score->HP->add(-damage);
        }
    }

    /// After any change of any score's hit points.
    Event<> OnHPUpdate;

protected:
    struct Entry {
        UnitPtr unit;
        const BattleUnit* base = nullptr;
        ScorePtr score;
    };

    virtual void AfterResolve(const Combat::BattleAttackInfo& /*attack*/) {}

    /// After the controller aged or removed buffs, which may end one buff of a kind while others stay, unheard.
    virtual void AfterBuffChange() {}

    Entry* Find(const UNIT* unit) {
        const auto found =
            std::ranges::find_if(_scores, [unit](const Entry& entry) { return entry.unit.get() == unit; });
        return found == _scores.end() ? nullptr : &*found;
    }

    const Entry* Find(const UNIT* unit) const { return const_cast<UnitsScoreCtrl*>(this)->Find(unit); }

    std::vector<ScorePtr> Targets(const UnitPtr& unit) const {
        if (unit) {
            const ScorePtr score = (*this)[unit];
            return score ? std::vector<ScorePtr>{score} : std::vector<ScorePtr>{};
        }
        return GetScores();
    }

    std::vector<Entry> _scores;
};

/// The party's scores.
class PartyScoreCtrl final : public UnitsScoreCtrl<Party::PartyMember, MemberScore> {
public:
    /// Set once every member was found dead.
    bool Exterminated = false;

    /// A score for every member of the party, in slot order.
    void Init(const Party::PartyData& party);
    void ResetScore() override;
    void ClearRoundScore();
    void NextTap(const std::shared_ptr<Party::PartyMember>& member);

    /// True once every member is dead; it stays so until a reset.
    bool CheckExterminated();

    /// The score of the first member with that party index.
    std::shared_ptr<MemberScore> Find(int partyIndex) const;

    /// Only a living member's hit points change.
    void ApplyDamage(const std::shared_ptr<Party::PartyMember>& target, int damage) override;

    std::vector<Entities::PlayerAttackInfoBase> Sync() const;
    void Sync(const std::vector<Entities::PlayerAttackInfoBase>& rounds);

private:
    void OnMemberBuffChange(BuffKind kind, bool present);

    /// The element draw follows the party's element-lot buffs after any change of them.
    void AfterBuffChange() override;
};

/// The lookups of an enemy controller that do not depend on the enemy type.
namespace EnemyTargets {

/// The positions (in adding order, dead ones counted) of the living units with the highest hate, or of every living
/// unit when hate is ignored. At most 32 positions.
uint32_t Nominate(const std::vector<std::shared_ptr<EnemyScore>>& scoresInOrder, bool ignoreHate);

/// Adds a hit on an enemy to the battle record's damage of its element.
void RecordDamage(Tamsel::Element element, int damage);

bool IsMultiBattle();

} // namespace EnemyTargets

/// The enemies' scores. It also chooses whom the party attacks, copies itself for simulating an attack and takes the
/// shared enemy's state from a multiplayer server.
template <class Enemy> class EnemysScoreCtrlOf final : public UnitsScoreCtrl<Enemy, EnemyScore> {
    using Base = UnitsScoreCtrl<Enemy, EnemyScore>;

public:
    using EnemyPtr = std::shared_ptr<Enemy>;

    EnemysScoreCtrlOf() = default;

    /// A detached copy for simulating an attack; its adding order is the reverse of the source's.
    explicit EnemysScoreCtrlOf(const EnemysScoreCtrlOf& source) {
        for (auto entry = source._scores.rbegin(); entry != source._scores.rend(); ++entry) {
            this->_scores.push_back({entry->unit, entry->base, std::make_shared<EnemyScore>(*entry->score)});
        }
        AllDeath = false;
        Emulate = true;
        _targetEnemy = source._targetEnemy;
    }

    /// Every enemy of the wave is dead.
    bool AllDeath = false;
    Event<> OnAllEnemyDeath;
    Event<EnemyPtr> OnEnemyDead;

    /// A detached copy that simulates an attack.
    bool Emulate = false;

    void Clear() override {
        Base::Clear();
        AllDeath = false;
        _targetEnemy = nullptr;
    }

    void AddEnemy(const EnemyPtr& enemy, const EnemySyncInfo* sync = nullptr) {
        this->Add(enemy, std::make_shared<EnemyScore>(*enemy, sync));
    }

    using Base::ResetScore;

    /// A known enemy that came back in its next form: its new values, full hit points, no buffs.
    void ResetScore(const EnemyPtr& enemy) {
        const std::shared_ptr<EnemyScore> score = (*this)[enemy];
        if (!score) {
            return;
        }
        score->Set(*enemy, nullptr);
        score->Reset();
        if (AllDeath) {
            _targetEnemy = enemy;
            AllDeath = false;
        }
    }

    /// True for an enemy without a score.
    bool IsDead(const EnemyPtr& enemy) const {
        const std::shared_ptr<EnemyScore> score = (*this)[enemy];
        return !score || score->IsDeath();
    }

    /// Once every enemy is dead, the last target unchanged; else a living one, chosen anew when needed.
    EnemyPtr TargetEnemy() {
        if (AllDeath) {
            return _targetEnemy;
        }
        if (!_targetEnemy || IsDead(_targetEnemy)) {
            if (EnemyPtr next = FindNextTargetEnemy()) {
                _targetEnemy = std::move(next);
            }
        }
        return _targetEnemy;
    }

    void SetTargetEnemy(EnemyPtr enemy) { _targetEnemy = std::move(enemy); }

    void ResetTarget() {
        _targetEnemy = nullptr;
        _targetEnemy = FindNextTargetEnemy();
    }

    EnemyPtr FindNextTargetEnemy() const {
        const std::vector<EnemyPtr> nominates = GetTargetNominates(false);
        return nominates.empty() ? nullptr : nominates.front();
    }

    /// The living enemies with the highest hate (all living ones when hate is ignored), in adding order; a single null
    /// once every enemy is dead.
    std::vector<EnemyPtr> GetTargetNominates(bool ignoreHate) const {
        if (AllDeath) {
            return {nullptr};
        }
        std::vector<std::shared_ptr<EnemyScore>> scores;
        for (const auto& entry : this->_scores) {
            scores.push_back(entry.score);
        }
        const uint32_t marks = EnemyTargets::Nominate(scores, ignoreHate);
        std::vector<EnemyPtr> nominates;
        for (size_t position = 0; position < this->_scores.size() && position < 32; ++position) {
            if ((marks & (1u << position)) != 0) {
                nominates.push_back(this->_scores[position].unit);
            }
        }
        return nominates;
    }

    /// Applies the damage; in a solo battle a living enemy that dies calls OnEnemyDead, and the last one also
    /// OnAllEnemyDeath. In a multiplayer battle deaths come from the server.
    void ApplyDamage(const EnemyPtr& target, int damage) override {
        const std::shared_ptr<EnemyScore> score = (*this)[target];
        if (!score) {
            return;
        }
        const bool wasDead = score->IsDeath();
        Base::ApplyDamage(target, damage);
        if (wasDead || !score->IsDeath() || EnemyTargets::IsMultiBattle()) {
            return;
        }
        OnEnemyDead(target);
        const bool anyAlive =
            std::ranges::any_of(this->_scores, [](const auto& entry) { return !entry.score->IsDeath(); });
        if (!anyAlive) {
            AllDeath = true;
            OnAllEnemyDeath();
        }
    }

    /// Only in a multiplayer battle: the first enemy takes the server's state. An enemy that it leaves dead with at
    /// least two lives left is reported to OnEnemyDead.
    bool Sync(const EnemySyncInfo& info, bool force) {
        if (!EnemyTargets::IsMultiBattle() || this->_scores.empty()) {
            return false;
        }
        const auto& first = this->_scores.front();
        const bool taken = first.score->Sync(info, force);
        if (first.score->IsDeath() && OnEnemyDead && first.unit->RemainLife() >= 2) {
            OnEnemyDead(first.unit);
        }
        return taken;
    }

    void Dispose() override {
        Base::Dispose();
        OnAllEnemyDeath.Clear();
        OnEnemyDead.Clear();
    }

private:
    void AfterResolve(const Combat::BattleAttackInfo& attack) override {
        if (!Emulate && attack.Damage > 0) {
            EnemyTargets::RecordDamage(attack.Element, attack.Damage);
        }
    }

    EnemyPtr _targetEnemy;
};

} // namespace Tamsel::Battle

namespace Tamsel::Battle::Combat {
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle {
using EnemysScoreCtrl = EnemysScoreCtrlOf<Combat::EnemyMonster>;
} // namespace Tamsel::Battle
