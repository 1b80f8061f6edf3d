#pragma once

#include "Prelude.h"
#include "battle/combat/efficacy/EfficacyCalculator.h"
#include "masterdata/table/Rows.h"

#include <memory>

namespace Tamsel {
struct RefAbilityEfficacyMaster;
struct RefAbilityLevelValueMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {

class AbilityParam;
class InvokeAbilityParam;

/// The handle of an ability's amount that an attack or heal holds: it learns the firing before each use.
class IAbilityEfficacyModule {
public:
    virtual ~IAbilityEfficacyModule() = default;
    virtual void SetInvokeParam(std::shared_ptr<InvokeAbilityParam> param) = 0;
};

/// The data of an ability's amount, made once for an action and a level.
class AbilityEfficacyCore {
public:
    explicit AbilityEfficacyCore(int actionId) : ActionId(actionId) {}
    virtual ~AbilityEfficacyCore() = default;

    const int ActionId;

    /// A new calculator chain for the owner.
    virtual std::shared_ptr<IAbilityEfficacyModule> GetCalculator(const std::shared_ptr<AbilityParam>& param) const = 0;

    /// The head of the chain of the action's efficacy rows; null, with a warning, without rows.
    static std::shared_ptr<AbilityEfficacyCore> Make(int actionId, int level);
};

/// One term of the amount: a level value applied to a parameter of the owner or of the target.
class AbilityEfficacyCalcCore final : public AbilityEfficacyCore {
public:
    AbilityEfficacyCalcCore(Row<RefAbilityEfficacyMaster> master, Row<RefAbilityLevelValueMaster> levelMaster);

    const Row<RefAbilityEfficacyMaster> Master;

    /// Null when the term has no level-value row; it then counts 0.
    const Row<RefAbilityLevelValueMaster> LevelMaster;
    std::shared_ptr<const AbilityEfficacyCalcCore> Next;

    static std::shared_ptr<AbilityEfficacyCalcCore> MakeCore(int actionId, int level);

    std::shared_ptr<IAbilityEfficacyModule> GetCalculator(const std::shared_ptr<AbilityParam>& param) const override;
};

/// The runtime counterpart of one term; the chain's value is the sum of its terms.
class AbilityEfficacyCalculator final : public EfficacyCalculator {
public:
    AbilityEfficacyCalculator(const AbilityEfficacyCalcCore& core, std::shared_ptr<UnitParams> owner);

    void SetTarget(std::shared_ptr<UnitParams> target) override;
    std::shared_ptr<UnitParams> Target() const override { return _target; }
    std::shared_ptr<UnitParams> Owner() const override { return _owner; }

    /// The level value at the firing's step.
    int Ratio() const override;

    /// 100 for whole-number values, 10000 for hundredths.
    int Fix() const override;

    /// This term plus those after it.
    int GetEfficacy() const override;

    /// Reaches every calculator of the chain.
    void SetInvokeParam(std::shared_ptr<InvokeAbilityParam> param);

    const std::shared_ptr<AbilityEfficacyCalculator>& NextCalculator() const { return _next; }

private:
    std::shared_ptr<UnitParams> _target;
    std::shared_ptr<AbilityEfficacyCalculator> _next;
    std::shared_ptr<InvokeAbilityParam> _invokeParam;
    Row<RefAbilityEfficacyMaster> _master;
    Row<RefAbilityLevelValueMaster> _value;
    std::shared_ptr<UnitParams> _owner;
};

/// What target selections see of an ability's amount: the head calculator of the chain.
class AbilityEfficacyModule final : public IAbilityEfficacyModule, public IEfficacyCalculator {
public:
    explicit AbilityEfficacyModule(std::shared_ptr<AbilityEfficacyCalculator> calculator)
        : Calculator(std::move(calculator)) {}

    const std::shared_ptr<AbilityEfficacyCalculator> Calculator;

    void SetInvokeParam(std::shared_ptr<InvokeAbilityParam> param) override;

    /// Every term of the chain is pointed at the target, so that a later term of the target's parameters counts.
    void SetTarget(std::shared_ptr<UnitParams> target) override;
    std::shared_ptr<UnitParams> Target() const override;
    std::shared_ptr<UnitParams> Owner() const override;
    int GetEfficacy() const override;
};

} // namespace Tamsel::Battle::Combat
