#pragma once

#include "Prelude.h"
#include "battle/combat/targeting/CombatTargetModule.h"
#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel {
struct RefAbilityActMaster;
struct RefAbilityActAttackMaster;
struct RefAbilityActBuffMaster;
struct RefAbilityLevelValueMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {

class AbilityEfficacyCore;
class AbilityParam;
class EfficacyTagNode;
class IAbilityEfficacyModule;
class ICombatBehavior;
class IEfficacyCalculator;
class InvokeAbilityParam;
class SkillPanelUnitBehavior;
class SkillPanelUnitCell;

/// The targets of an ability's action, from its work row.
struct AbilityTargetStatus : TargetStatus {};

/// What one unit of an action does at one firing.
class IAbilityActionCellBehavior {
public:
    virtual ~IAbilityActionCellBehavior() = default;
    virtual void Action(const std::shared_ptr<ICombatBehavior>& combats,
                        const std::shared_ptr<InvokeAbilityParam>& param) = 0;
};

/// One unit of an ability's action as its rows describe it.
class AbilityActionCellCore : public std::enable_shared_from_this<AbilityActionCellCore> {
public:
    explicit AbilityActionCellCore(int actionId) : ActionId(actionId) {}
    virtual ~AbilityActionCellCore() = default;

    const int ActionId;

    /// None when the unit names no element.
    virtual Tamsel::Element Element() const { return Tamsel::Element::None; }
    virtual std::shared_ptr<EfficacyTagNode> Tag() const = 0;
    virtual std::shared_ptr<IAbilityActionCellBehavior>
    MakeBehavior(const std::shared_ptr<AbilityParam>& param) const = 0;
};

class AbilityActionAttackCore final : public AbilityActionCellCore {
public:
    AbilityActionAttackCore(int actionId, int level);

    /// Null without an attack row; there is then no efficacy either.
    Row<RefAbilityActAttackMaster> Master;
    std::shared_ptr<AbilityEfficacyCore> Efficacy;

    Tamsel::Element Element() const override;
    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<IAbilityActionCellBehavior> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

class AbilityActionHealCore final : public AbilityActionCellCore {
public:
    AbilityActionHealCore(int actionId, int level);

    std::shared_ptr<AbilityEfficacyCore> Efficacy;

    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<IAbilityActionCellBehavior> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

class AbilityActionBuffCore final : public AbilityActionCellCore {
public:
    AbilityActionBuffCore(int actionId, int level);

    Row<RefAbilityActBuffMaster> Master;
    Row<RefAbilityLevelValueMaster> LevelMaster;

    Tamsel::Element Element() const override;
    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<IAbilityActionCellBehavior> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

class AbilityActionPanelCore final : public AbilityActionCellCore {
public:
    /// Throws the master table's missing-row error for a missing board row.
    AbilityActionPanelCore(int actionId, int level);

    std::shared_ptr<SkillPanelUnitCell> Cell;

    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<IAbilityActionCellBehavior> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

namespace AbilityActionCellCoreFactory {

/// Throws for a kind that it does not know.
std::shared_ptr<AbilityActionCellCore> MakeCore(AbilityBehavior kind, int actionId, int level);

} // namespace AbilityActionCellCoreFactory

class AbilityActionAttackBehavior final : public IAbilityActionCellBehavior {
public:
    AbilityActionAttackBehavior(std::shared_ptr<const AbilityActionAttackCore> core,
                                std::shared_ptr<AbilityParam> param);

    const std::shared_ptr<const AbilityActionAttackCore> Core;

    /// Null without efficacy rows; the unit then does nothing.
    std::shared_ptr<IAbilityEfficacyModule> Module;
    const std::shared_ptr<AbilityParam> Param;

    void Action(const std::shared_ptr<ICombatBehavior>& combats,
                const std::shared_ptr<InvokeAbilityParam>& param) override;
};

class AbilityActionHealBehavior final : public IAbilityActionCellBehavior {
public:
    AbilityActionHealBehavior(std::shared_ptr<const AbilityActionHealCore> core, std::shared_ptr<AbilityParam> param);

    const std::shared_ptr<const AbilityActionHealCore> Core;

    /// Null without efficacy rows; the unit then does nothing.
    std::shared_ptr<IAbilityEfficacyModule> Module;

    void Action(const std::shared_ptr<ICombatBehavior>& combats,
                const std::shared_ptr<InvokeAbilityParam>& param) override;
};

// The shots of skills have a buff behaviour of the same name; this one is the ability's.
namespace Ability {

class AbilityActionBuffBehavior final : public IAbilityActionCellBehavior {
public:
    AbilityActionBuffBehavior(std::shared_ptr<const AbilityActionBuffCore> core, std::shared_ptr<AbilityParam> param);

    const std::shared_ptr<const AbilityActionBuffCore> Core;

    /// Fixed when the behaviour is made; the round is added at every firing.
    const int UniqueActionID;
    const std::shared_ptr<AbilityParam> Param;
    const Row<RefAbilityLevelValueMaster> Value;

    /// The buff's efficacy in thousandths at the step.
    int Efficacy(int step) const;

    void Action(const std::shared_ptr<ICombatBehavior>& combats,
                const std::shared_ptr<InvokeAbilityParam>& param) override;
};

} // namespace Ability

/// Runs the board part on the firing's routine owner and holds the firing's lock while it runs.
class AbilityActionPanelBehavior final : public IAbilityActionCellBehavior, public Trackable {
public:
    AbilityActionPanelBehavior(const SkillPanelUnitCell& cell, std::shared_ptr<AbilityParam> owner);

    void Action(const std::shared_ptr<ICombatBehavior>& combats,
                const std::shared_ptr<InvokeAbilityParam>& param) override;

private:
    Routine Run(std::shared_ptr<InvokeAbilityParam> param);

    std::shared_ptr<SkillPanelUnitBehavior> _behavior;
    std::shared_ptr<AbilityParam> _owner;
};

/// One place of an action.
struct AbilityActionUnit {
    Row<RefAbilityActMaster> Master;
    std::shared_ptr<AbilityActionCellCore> Action;

    /// Sustain in turns; 0 lasts until removed.
    int Turn = 0;
};

struct AbilityActionUnitBehavior {
    std::shared_ptr<IAbilityActionCellBehavior> Cell;
    int Turn = 0;
    bool Puzzle = false;
};

/// The runtime of one ability's action: its units and the one target selection they share.
class AbilityActionBehavior {
public:
    std::vector<AbilityActionUnitBehavior> Units;
    bool Puzzle = false;

    /// Null for an ability without work rows, which then fires nothing.
    std::shared_ptr<ICombatBehavior> Combats;

    void ShotAction(const std::shared_ptr<InvokeAbilityParam>& param);
};

/// What one firing of an ability does, as its rows describe it.
class AbilityAction {
public:
    static constexpr int ActionLimit = 4;

    AbilityAction(int abilityId, int level);
    static std::shared_ptr<AbilityAction> MakeAction(int abilityId, int level) {
        return std::make_shared<AbilityAction>(abilityId, level);
    }

    std::vector<AbilityActionUnit> Units;

    /// Empty without a work row.
    std::optional<AbilityTargetStatus> st;

    /// The units' captions joined; a core without an element shows the ability's.
    std::string Caption(Tamsel::Element abilityElement) const;
    std::vector<std::shared_ptr<EfficacyTagNode>> Tag() const;

    std::shared_ptr<AbilityActionBehavior> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const;
};

} // namespace Tamsel::Battle::Combat
