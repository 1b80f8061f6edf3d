#pragma once

#include "Prelude.h"
#include "battle/combat/targeting/CombatTargetModule.h"
#include "masterdata/enums/BuffEnumsFwd.h"

#include <memory>
#include <vector>

namespace Tamsel {
class PlayModuleCtrlObjectBase;
} // namespace Tamsel

namespace Tamsel::Battle {
class BuffInfo;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {

class BattleAttackInfo;
class EnemyMonster;
class IEfficacyCalculator;

using MemberPtr = std::shared_ptr<Party::PartyMember>;
using EnemyPtr = std::shared_ptr<EnemyMonster>;

/// Plays an effect on the units that a selection chose and answers the playing effect.
class ICombatBehaviorEffectInfo {
public:
    virtual ~ICombatBehaviorEffectInfo() = default;

    virtual Ref<PlayModuleCtrlObjectBase> ShotEffectMember(const std::vector<MemberPtr>& members) = 0;

    /// Null stands for every shown enemy of the wave.
    virtual Ref<PlayModuleCtrlObjectBase> ShotEffectEnemy(const std::vector<EnemyPtr>* enemies) = 0;
};

/// The targets of a shot or an ability action: chooses them when asked and applies damage, heals and buffs to them.
class ICombatBehavior {
public:
    virtual ~ICombatBehavior() = default;

    virtual void Ready() = 0;

    /// Chooses anew; only random selectors change.
    virtual void UpdateTarget() = 0;
    virtual void Addbuff(const BuffInfo& info) = 0;
    virtual void RemoveBuff(BuffCategory category) = 0;

    /// Damages each chosen target by the calculator's value; the sum of the resolved damages.
    virtual int Damaged(const std::shared_ptr<BattleAttackInfo>& atk,
                        const std::shared_ptr<IEfficacyCalculator>& calculator) = 0;

    /// Heals each chosen target; the sum of the heal values asked for.
    virtual int Heald(const std::shared_ptr<IEfficacyCalculator>& calculator, bool rebirth) = 0;

    /// Plays the effect on the chosen targets. Null when nothing was played (no info or nobody chosen), so that a
    /// caller waiting for the effect counts it as finished.
    virtual Ref<PlayModuleCtrlObjectBase> ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) = 0;

    /// The units that the selection considers.
    virtual std::vector<std::shared_ptr<BattleUnit>> Candidates() = 0;
};

/// What a selection does to one unit of its side.
template <class T> struct TargetSide;

template <> struct TargetSide<Party::PartyMember> {
    static std::vector<MemberPtr> Fill();
    static std::vector<MemberPtr> All();
    static std::vector<MemberPtr> Active();
    static int Damaged(const std::shared_ptr<BattleAttackInfo>& atk, const MemberPtr& unit);
    static void Heald(const MemberPtr& unit, int heal, bool rebirth);
    static void Addbuff(const BuffInfo& info, const MemberPtr& unit);
    static void RemoveBuff(BuffCategory category, const MemberPtr& unit);
    static Ref<PlayModuleCtrlObjectBase> Effect(ICombatBehaviorEffectInfo& info, const std::vector<MemberPtr>* units);
};

template <> struct TargetSide<EnemyMonster> {
    static std::vector<EnemyPtr> Fill();
    static std::vector<EnemyPtr> All();
    static std::vector<EnemyPtr> Active();
    static int Damaged(const std::shared_ptr<BattleAttackInfo>& atk, const EnemyPtr& unit);
    static void Heald(const EnemyPtr& unit, int heal, bool rebirth);
    static void Addbuff(const BuffInfo& info, const EnemyPtr& unit);
    static void RemoveBuff(BuffCategory category, const EnemyPtr& unit);
    static Ref<PlayModuleCtrlObjectBase> Effect(ICombatBehaviorEffectInfo& info, const std::vector<EnemyPtr>* units);
};

/// A fixed unit: the one given at creation, or the one that a subclass chose.
template <class T> class FixTarget : public ICombatBehavior {
public:
    using UnitPtr = std::shared_ptr<T>;
    using Side = TargetSide<T>;

    explicit FixTarget(UnitPtr unit = nullptr) : Target(std::move(unit)) {}

    /// The chosen unit.
    UnitPtr Target;

    void Ready() override {}
    void UpdateTarget() override {}

    void Addbuff(const BuffInfo& info) override {
        DoTargets([&] { Side::Addbuff(info, Target); });
    }

    void RemoveBuff(BuffCategory category) override {
        DoTargets([&] { Side::RemoveBuff(category, Target); });
    }

    int Damaged(const std::shared_ptr<BattleAttackInfo>& atk,
                const std::shared_ptr<IEfficacyCalculator>& calculator) override;
    int Heald(const std::shared_ptr<IEfficacyCalculator>& calculator, bool rebirth) override;

    Ref<PlayModuleCtrlObjectBase> ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) override {
        if (!info) {
            return nullptr;
        }
        const std::vector<UnitPtr> targets = EffectTargets();
        if (targets.empty()) {
            return nullptr;
        }
        return Side::Effect(*info, &targets);
    }

    std::vector<std::shared_ptr<BattleUnit>> Candidates() override {
        std::vector<std::shared_ptr<BattleUnit>> units;
        for (const UnitPtr& unit : CandidateUnits()) {
            units.push_back(unit);
        }
        return units;
    }

    virtual std::vector<UnitPtr> CandidateUnits() {
        return Target ? std::vector<UnitPtr>{Target} : std::vector<UnitPtr>{};
    }
    virtual std::vector<UnitPtr> EffectTargets() { return CandidateUnits(); }

protected:
    /// Runs the action with Target set to each chosen unit; one unit here.
    virtual void DoTargets(const Action<>& action) {
        if (Target) {
            action();
        }
    }

    /// Several targets each take their own copy of the record.
    virtual bool CopiesRecord() const { return false; }
};

/// The first candidate of the list.
template <class T> class SingleTarget : public FixTarget<T> {
public:
    SingleTarget(TargetStatus status, bool ally) : TargetCalc(status, ally) {}

    CombatTargetModule<T> TargetCalc;

    void Ready() override {
        TargetCalc.Update(TargetSide<T>::Fill(), nullptr);
        this->Target = TargetCalc.PickUpFirst();
    }
};

/// The first candidate with the player's focused enemy preferred.
class SelectedEnemyTarget final : public FixTarget<EnemyMonster> {
public:
    SelectedEnemyTarget(TargetStatus status, bool ally) : TargetCalc(status, ally) {}

    CombatTargetModule<EnemyMonster> TargetCalc;

    void Ready() override;
};

/// A party member drawn anew at every repetition; Hate draws no number.
class RandomMemberTarget final : public FixTarget<Party::PartyMember> {
public:
    RandomMemberTarget(TargetStatus status, bool ally) : TargetCalc(status, ally) {}

    CombatTargetModule<Party::PartyMember> TargetCalc;

    void Ready() override { TargetCalc.Update(TargetSide<Party::PartyMember>::Fill(), nullptr); }
    void UpdateTarget() override { Target = TargetCalc.PickUpRandom(); }
    std::vector<MemberPtr> CandidateUnits() override { return TargetCalc.Candidates(); }
    std::vector<MemberPtr> EffectTargets() override {
        return Target ? std::vector<MemberPtr>{Target} : std::vector<MemberPtr>{};
    }
};

/// An enemy drawn anew at every repetition by the battle's own draw; the list it fills is not drawn from.
class RandomEnemyTarget final : public FixTarget<EnemyMonster> {
public:
    RandomEnemyTarget(TargetStatus status, bool ally) : TargetCalc(status, ally) {}

    CombatTargetModule<EnemyMonster> TargetCalc;

    void Ready() override { TargetCalc.Update(TargetSide<EnemyMonster>::Fill(), nullptr); }
    void UpdateTarget() override;
    std::vector<EnemyPtr> CandidateUnits() override { return TargetCalc.Candidates(); }
    std::vector<EnemyPtr> EffectTargets() override {
        return Target ? std::vector<EnemyPtr>{Target} : std::vector<EnemyPtr>{};
    }
};

/// Every live member, or every shown enemy.
template <class T> class AllTarget : public FixTarget<T> {
public:
    using UnitPtr = std::shared_ptr<T>;

    std::vector<UnitPtr> CandidateUnits() override { return TargetSide<T>::Active(); }

    Ref<PlayModuleCtrlObjectBase> ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) override;

protected:
    virtual std::vector<UnitPtr> Chosen() { return TargetSide<T>::All(); }

    void DoTargets(const Action<>& action) override {
        const UnitPtr kept = this->Target;
        for (const UnitPtr& unit : Chosen()) {
            this->Target = unit;
            action();
        }
        this->Target = kept;
    }

    bool CopiesRecord() const override { return true; }
};

/// The first TargetNum candidates.
template <class T> class MultiTarget final : public AllTarget<T> {
public:
    using UnitPtr = std::shared_ptr<T>;

    MultiTarget(TargetStatus status, bool ally) : TargetCalc(status, ally) {}

    CombatTargetModule<T> TargetCalc;

    void Ready() override { TargetCalc.Update(TargetSide<T>::Fill(), nullptr); }
    std::vector<UnitPtr> CandidateUnits() override { return TargetCalc.PickUps(); }
    std::vector<UnitPtr> EffectTargets() override { return TargetCalc.PickUps(); }

    Ref<PlayModuleCtrlObjectBase> ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>& info) override {
        return FixTarget<T>::ShotEffect(info);
    }

protected:
    std::vector<UnitPtr> Chosen() override { return TargetCalc.PickUps(); }
};

using FixMemberTarget = FixTarget<Party::PartyMember>;
using FixEnemyTarget = FixTarget<EnemyMonster>;
using SingleMemberTarget = SingleTarget<Party::PartyMember>;
using SingleEnemyTarget = SingleTarget<EnemyMonster>;
using AllMemberTarget = AllTarget<Party::PartyMember>;
using AllEnemyTarget = AllTarget<EnemyMonster>;
using MultiMemberTarget = MultiTarget<Party::PartyMember>;
using MultiEnemyTarget = MultiTarget<EnemyMonster>;

namespace CombatBehaviorFactory {

/// By the unit's side. Throws for a target kind that it does not know.
std::shared_ptr<ICombatBehavior> MakeTarget(TargetStatus target, const std::shared_ptr<BattleUnit>& unit);
std::shared_ptr<ICombatBehavior> MakeTarget(TargetStatus target, const MemberPtr& member);
std::shared_ptr<ICombatBehavior> MakeTarget(TargetStatus target, const EnemyPtr& enemy);

} // namespace CombatBehaviorFactory

} // namespace Tamsel::Battle::Combat
