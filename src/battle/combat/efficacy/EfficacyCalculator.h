#pragma once

#include "Prelude.h"
#include "masterdata/enums/AbilityEnums.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle::Combat {

class UnitParams;

/// The number that an action applies: the damage of an attack, the amount of a heal.
class IEfficacyCalculator {
public:
    virtual ~IEfficacyCalculator() = default;

    virtual void SetTarget(std::shared_ptr<UnitParams> target) = 0;
    virtual std::shared_ptr<UnitParams> Target() const = 0;
    virtual std::shared_ptr<UnitParams> Owner() const = 0;
    virtual int GetEfficacy() const = 0;
};

/// A ratio applied to a base: a fixed amount, or a share of one of the owner's or the target's parameters. Skills and
/// abilities supply the ratio, the owner and the target.
class EfficacyCalculator : public IEfficacyCalculator {
public:
    explicit EfficacyCalculator(EfficacyBase kind) : _kind(kind) {}

    EfficacyBase Kind() const { return _kind; }
    virtual int Ratio() const = 0;

    /// What the ratio is a part of: with 100 it is a percentage.
    virtual int Fix() const { return 100; }

    /// Ratio x parameter / Fix, truncated toward zero. The product is taken in 64 bits and the result held to the
    /// 32-bit range, so that a share of a very large HP cannot wrap round into a heal.
    int GetEfficacy() const override;

    /// The parameter that the kind names; 0 without the unit it reads.
    virtual int GetParamValue() const;

protected:
    EfficacyBase _kind;
};

/// Several calculators that count as one, whose value is their sum.
class EfficacyUnitModule final : public IEfficacyCalculator {
public:
    std::vector<std::shared_ptr<IEfficacyCalculator>> Calcs;

    void Joint(std::shared_ptr<IEfficacyCalculator> calculator) { Calcs.push_back(std::move(calculator)); }
    void Clear() { Calcs.clear(); }

    /// Every calculator of the list is pointed at the target.
    void SetTarget(std::shared_ptr<UnitParams> target) override;

    /// Those of the first calculator; null for an empty list.
    std::shared_ptr<UnitParams> Target() const override;
    std::shared_ptr<UnitParams> Owner() const override;

    int GetEfficacy() const override;
};

} // namespace Tamsel::Battle::Combat
