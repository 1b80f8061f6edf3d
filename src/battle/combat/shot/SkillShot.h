#pragma once

#include "Prelude.h"
#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "battle/combat/skill/SkillAction.h"
#include "masterdata/skill/SkillRows.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <vector>

namespace Tamsel {
struct SkillMasterItem;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {

class EfficacyShotTag;
class ICombatBehavior;
class UnitParams;

// Efficacy

/// One efficacy row of a skill's shot: the shared calculation, which can also read what the same use has done so far
/// and scale the value by panels taken or by hit points.
class SkillEfficacyCalculator final : public EfficacyCalculator {
public:
    SkillEfficacyCalculator(Row<RefSkillShotEfficacyMaster> master, std::shared_ptr<UnitParams> owner);

    void SetTarget(std::shared_ptr<UnitParams> target) override { _target = std::move(target); }
    std::shared_ptr<UnitParams> Target() const override { return _target; }
    std::shared_ptr<UnitParams> Owner() const override { return _owner; }
    int Ratio() const override { return _master->Param; }
    int GetEfficacy() const override;
    int GetParamValue() const override;

private:
    Row<RefSkillShotEfficacyMaster> _master;
    std::shared_ptr<UnitParams> _owner;
    std::shared_ptr<SkillOwnerUnitParam> _skillOwner;
    std::shared_ptr<UnitParams> _target;
};

/// The efficacy rows of one shot, in ascending id.
class SkillShotEfficacyCore final {
public:
    SkillShotEfficacyCore(const SkillMasterItem& group, int skillId, int actionId, int shotId);

    /// A module that sums one new calculator per row.
    std::shared_ptr<EfficacyUnitModule> GetCalculator(const std::shared_ptr<UnitParams>& owner) const;

    Rows<RefSkillShotEfficacyMaster> Masters;
};

// Buffs

/// A set of buffs: one per group, where rows that share a RandomOwner are alternatives drawn from.
class BuffShotBehavior final {
public:
    /// One alternative of a group, and the ones after it.
    class BuffBehavior final {
    public:
        explicit BuffBehavior(Row<RefShotBuffMaster> master);

        int Count() const;

        /// The n-th alternative from 1; the first for n of 1 or less.
        const BuffBehavior& Nth(int n) const;
        void ApplyBuff(ICombatBehavior& target, int unitId, int actionId, float time) const;

        Row<RefShotBuffMaster> Master;
        std::unique_ptr<BuffBehavior> Next;
        int BuffId = 0;
    };

    void Clear() { buffs.clear(); }
    void Add(Row<RefShotBuffMaster> row);

    /// Applies one buff of each group to the current targets. Time is a real-time clock value, 0 for skill shots.
    void Action(ICombatBehavior& target, int unitId, int uniqueActionId, float time) const;

    std::vector<std::unique_ptr<BuffBehavior>> buffs;
};

// Cores

class SkillShotActCellBehavior;

/// What one work row does to the targets of a firing; joined cores fire with it.
class SkillShotActCoreCell {
public:
    virtual ~SkillShotActCoreCell() = default;

    virtual void MakeTag(EfficacyShotTag& tag) const = 0;
    virtual void Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) = 0;
    virtual std::shared_ptr<SkillShotActCellBehavior> MakeBehavior(const std::shared_ptr<UnitParams>& owner) const = 0;

    /// Appends a core at the end of the joined chain.
    void Combine(std::shared_ptr<SkillShotActCoreCell> core);

    Row<RefSkillShotWorkMaster> WorkMaster;
    std::shared_ptr<SkillShotActCoreCell> Next;

protected:
    std::shared_ptr<SkillShotActCellBehavior> NextBehavior(const std::shared_ptr<UnitParams>& owner) const;
};

/// The runtime of a core: applies its own part, then the joined cores'.
class SkillShotActCellBehavior {
public:
    virtual ~SkillShotActCellBehavior() = default;

    virtual void Action(ICombatBehavior& target);

    /// The firings of this work: ShotNum, or a seeded draw from ShotNum to ShotLimit - 1.
    int WorkCount() const;

    Row<RefSkillShotWorkMaster> WorkMaster;
    std::shared_ptr<SkillShotActCellBehavior> Next;
};

class SkillShotActAttackCell final : public SkillShotActCoreCell {
public:
    void MakeTag(EfficacyShotTag& tag) const override;
    void Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) override;
    std::shared_ptr<SkillShotActCellBehavior> MakeBehavior(const std::shared_ptr<UnitParams>& owner) const override;

    Row<RefSkillShotAttackMaster> Master;
    std::shared_ptr<SkillShotEfficacyCore> Efficacy;
};

class SkillShotActHealCell final : public SkillShotActCoreCell {
public:
    void MakeTag(EfficacyShotTag& tag) const override;
    void Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) override;
    std::shared_ptr<SkillShotActCellBehavior> MakeBehavior(const std::shared_ptr<UnitParams>& owner) const override;

    Row<RefSkillShotHealMaster> Master;
    std::shared_ptr<SkillShotEfficacyCore> Efficacy;
};

class SkillShotActBuffCell final : public SkillShotActCoreCell {
public:
    void MakeTag(EfficacyShotTag& tag) const override;
    void Init(const SkillMasterItem& group, int skillId, int actionId, int shotId) override;
    std::shared_ptr<SkillShotActCellBehavior> MakeBehavior(const std::shared_ptr<UnitParams>& owner) const override;

    Rows<RefShotBuffMaster> Masters;
};

class SkillShotActAttackBehavior final : public SkillShotActCellBehavior {
public:
    void Action(ICombatBehavior& target) override;

    const SkillShotActAttackCell* Cell = nullptr;
    std::shared_ptr<EfficacyUnitModule> Module;

    /// The owner of the package, read at each firing: an enemy skill's package changes hands between attacks.
    std::shared_ptr<UnitParams> Owner;
};

class SkillShotActHealBehavior final : public SkillShotActCellBehavior {
public:
    void Action(ICombatBehavior& target) override;

    const SkillShotActHealCell* Cell = nullptr;
    std::shared_ptr<EfficacyUnitModule> Module;
    std::shared_ptr<UnitParams> Owner;
};

/// The buffs of a skill shot, marked with the owner and with one action id per behaviour and round.
class AbilityActionBuffBehavior final : public SkillShotActCellBehavior {
public:
    AbilityActionBuffBehavior(const SkillShotActBuffCell& cell, std::shared_ptr<UnitParams> owner);

    void Action(ICombatBehavior& target) override;

    BuffShotBehavior behavior;
    std::shared_ptr<UnitParams> Owner;
    int UniqueActionId = 0;
};

namespace SkillShotActCoreFactory {

/// Throws for a work kind that it does not know.
std::shared_ptr<SkillShotActCoreCell> MakeCore(const SkillMasterItem& group, const Row<RefSkillShotWorkMaster>& work);

} // namespace SkillShotActCoreFactory

// The shot

/// The works of one shot action, one entry per group of joined cores.
class SkillShotWorkCell final {
public:
    SkillShotWorkCell(const SkillMasterItem& group, int skillId, int actionId);

    std::shared_ptr<EfficacyShotTag> Tag() const;

    std::vector<std::shared_ptr<SkillShotActCoreCell>> Cells;
};

/// A skill action that works on units.
class SkillShotCell final : public ISkillActionData {
public:
    /// Throws when the shot's rows are missing.
    SkillShotCell(const std::shared_ptr<const SkillMasterItem>& group, int skillId, int actionId);

    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<ISkillActionBehavior> MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const override;

    Row<RefSkillShotMaster> Master;
    std::shared_ptr<SkillShotWorkCell> Work;
};

/// The core behaviours of one use, in firing order.
class SkillShotWorkBehavior final {
public:
    /// Hands out the firings one at a time; each entry's count is drawn when the sequence reaches it, after the last
    /// firing of the entry before.
    class Firings final {
    public:
        explicit Firings(const SkillShotWorkBehavior& owner) : _owner(owner) {}

        /// The next firing, or null after the last.
        std::shared_ptr<SkillShotActCellBehavior> Next();

    private:
        const SkillShotWorkBehavior& _owner;
        size_t _entry = 0;
        int _left = -1;
    };

    Firings GetBehaviors() const { return Firings(*this); }

    std::vector<std::shared_ptr<SkillShotActCellBehavior>> works;
};

/// One use of a shot action: targets, firings, and the pacing by the skill's effect.
class SkillShotCellBehavior final : public ISkillActionBehavior {
public:
    SkillShotCellBehavior(const SkillShotCell& cell, std::shared_ptr<SkillOwnerUnitParam> owner);

    Routine Action(std::shared_ptr<SkillEffectManager> effects,
                   std::shared_ptr<SkillEffectHitStepController> step) override;

    Row<RefSkillShotMaster> Master;

    /// The target selector of the running use, made from the package's unit when the use starts.
    std::shared_ptr<ICombatBehavior> CombatBehavir;
    std::shared_ptr<SkillOwnerUnitParam> Owner;
    SkillShotWorkBehavior Working;

    /// The selector of the unit that holds the package now.
    std::shared_ptr<ICombatBehavior> MakeTargets() const;
};

} // namespace Tamsel::Battle::Combat
