#pragma once

#include "battle/combat/AttackAddition.h"
#include "battle/core/buff/BuffCtrlModule.h"

#include <array>
#include <memory>
#include <vector>

namespace Tamsel::Battle {

/// How an incoming hit comes out of a unit's reacting buffs.
struct DamageReaction {
    int Damage = 0;
    AttackAddition Addition = AttackAddition::None;
};

/// The buffs and debuffs that lie on one unit: per kind, a chain of applied buffs. It answers the battle's questions
/// about them, reacts to hits, ages them by rounds and real time, and tells its listeners when a kind comes or goes.
class BuffCtrl {
public:
    BuffCtrl() = default;

    /// A deep copy of the other's valid chains, without its listeners.
    explicit BuffCtrl(const BuffCtrl& ctrl) { Copy(ctrl); }
    BuffCtrl& operator=(const BuffCtrl&) = delete;

    /// Heard with a kind and whether it is present now; ALL, false after Clear.
    Event<BuffKind, bool> OnChangeBuffCallBack;

    // Applying and removing

    /// Fixes the sign of `st`'s efficacy by `kind` and the kind's category, then applies it. A kind that a unit
    /// cannot hold is ignored.
    void AddBuff(BuffInfo& st, BuffValueKind kind);

    /// Every unlocked buff.
    void RemoveBuff();
    void RemoveBuff(BuffKind kind);

    /// Of every kind whose setting carries all the bits.
    void RemoveBuff(BuffAffect affect);
    void RemoveBuff(BuffCategory category);

    /// The locked buffs that that unit applied; 0 for those without owner.
    void RemoveLockBuff(int unitID);
    void Clear();

    /// One round passes.
    void ProgressRound();

    /// Real time is now `time`: every buff whose limit has come ends.
    void UpdateOwnTimer(float time);

    void Copy(const BuffCtrl& ctrl);

    // Queries

    /// The kind's chain when it is valid.
    std::shared_ptr<BuffStatus> operator[](BuffKind kind) const;
    std::shared_ptr<BuffStatus> operator[](int kind) const { return (*this)[static_cast<BuffKind>(kind)]; }
    bool IsExist(BuffKind kind) const { return (*this)[kind] != nullptr; }

    /// The nodes in force.
    int Length() const;

    /// The per-mille sum over the kinds that carry every bit of `affect`. A buffer of six entries also receives the
    /// element-bound part of it, per element.
    int GetEfficacyValue(BuffAffect affect, std::vector<int>* buff = nullptr) const;
    int GetEfficacy(BuffAffect affect, std::vector<int>* buff = nullptr) const {
        return BuffEfficacy::ConvertInteger(GetEfficacyValue(affect, buff));
    }
    float GetEfficacyRatio(BuffAffect affect, std::vector<int>* buff = nullptr) const {
        return BuffEfficacy::ConvertRatio(GetEfficacyValue(affect, buff));
    }

    /// The percent of the kind's whole chain, nodes out of force included.
    int GetEfficacy(BuffKind kind) const;
    float GetMaximumEfficacyRatio(BuffKind kind, Tamsel::Element elm) const;

    /// The lowest present kind that carries the affect.
    BuffKind FindFirst(BuffAffect affect) const;

    /// A buff in force blocks that kind.
    bool IsIgnoreBuff(BuffKind kind) const;
    PanelAdditionalKind GetIgnorePanelAddition() const;

    /// What the unit's reacting buffs make of a hit of that damage and element.
    DamageReaction React(int damage, Tamsel::Element element) const;

    /// Applies React to an attack record in place: its damage and its outcome flags.
    template <class Attack> void ReactionDamage(Attack& atk) const {
        const DamageReaction reaction = React(atk.Damage, atk.Element);
        atk.Damage = reaction.Damage;
        atk.Addition = atk.Addition | reaction.Addition;
    }

    /// The valid chains in kind order.
    std::vector<std::shared_ptr<BuffStatus>> GetBuffs() const;

    /// Each node in force of each valid chain; true ends that chain's walk.
    void DoBuffs(const std::function<bool(BuffStatusNode&)>& visit) const;

private:
    friend class BuffCtrlModule;

    std::shared_ptr<BuffStatus> Slot(BuffKind kind) const;
    void NotifyRemoved(BuffKind kind);

    /// Removes every unlocked node of each matching valid chain, then tells of those that became empty.
    void RemoveMatching();

    std::array<std::shared_ptr<BuffStatus>, BuffInfo::KindCount> _bufflist;
};

/// The query module of the current scene.
BuffCtrlModule& CurrentBuffModule();

} // namespace Tamsel::Battle
