#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <string>

namespace Tamsel {
struct RefAbilityMaster;
struct RefAbilityCondTotalElmMaster;
} // namespace Tamsel

namespace Tamsel::Battle {
class BuffCtrl;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Combat {

class AbilityParam;

/// What an ability's condition has reached in the owner's turn.
class IAbilityConditionBehaviour {
public:
    virtual ~IAbilityConditionBehaviour() = default;

    virtual int Level() const = 0;
    virtual std::string Caption() const = 0;

    /// Back to the start of a turn.
    virtual void CountUpTurn() = 0;
    virtual void CountUpElement(Tamsel::Element elm, int link) = 0;

    /// The levels that such a link would add; nothing changes.
    virtual int EmulateCountUpElement(Tamsel::Element elm, int link) const = 0;
};

/// The condition of an ability, as its rows describe it.
class AbilityConditionCell : public std::enable_shared_from_this<AbilityConditionCell> {
public:
    AbilityConditionCell(int abilityId, int level) : AbilityID(abilityId), Level(level) {}
    virtual ~AbilityConditionCell() = default;

    const int AbilityID;
    const int Level;

    /// The correction is added to the need shown.
    virtual std::string MakeCaption(int correction) const = 0;
    virtual std::shared_ptr<IAbilityConditionBehaviour>
    MakeBehavior(const std::shared_ptr<AbilityParam>& param) const = 0;

    std::string Caption() const { return MakeCaption(0); }
};

/// Fires once at the start of a battle and after a continue.
class PassiveCell final : public AbilityConditionCell {
public:
    explicit PassiveCell(int abilityId) : AbilityConditionCell(abilityId, 0) {}

    std::string MakeCaption(int correction) const override;
    std::shared_ptr<IAbilityConditionBehaviour> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

/// Counts the panels of one element that the owner links in its turn.
class TotalCell final : public AbilityConditionCell {
public:
    TotalCell(int abilityId, Tamsel::Element abilityElement, int level);

    /// Null when the ability has no condition row at or below its level.
    Row<RefAbilityCondTotalElmMaster> Master;
    Tamsel::Element Element = Tamsel::Element{};

    /// Panels per level before buffs; 0 without a row.
    int Need() const;

    std::string MakeCaption(int correction) const override;
    std::shared_ptr<IAbilityConditionBehaviour> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const override;
};

class PassiveBehaviour final : public IAbilityConditionBehaviour {
public:
    explicit PassiveBehaviour(std::shared_ptr<const PassiveCell> core) : Core(std::move(core)) {}

    const std::shared_ptr<const PassiveCell> Core;

    int Level() const override { return 1; }
    std::string Caption() const override { return Core->Caption(); }
    void CountUpTurn() override {}
    void CountUpElement(Tamsel::Element, int) override {}
    int EmulateCountUpElement(Tamsel::Element, int) const override { return 0; }
};

class TotalBehaviour final : public IAbilityConditionBehaviour {
public:
    TotalBehaviour(std::shared_ptr<AbilityParam> args, std::shared_ptr<const TotalCell> param)
        : Args(std::move(args)), Param(std::move(param)) {}

    const std::shared_ptr<AbilityParam> Args;
    const std::shared_ptr<const TotalCell> Param;

    /// Panels per level: the need less the owner's ability buff, at least 1. Read anew at every use.
    int Needs() const;
    int Remain() const { return _remain; }

    int Level() const override { return _level; }
    std::string Caption() const override;
    void CountUpTurn() override;
    void CountUpElement(Tamsel::Element elm, int link) override;
    int EmulateCountUpElement(Tamsel::Element elm, int link) const override;

private:
    int _remain = 0;
    int _level = 0;
};

namespace ConditionCellFactory {

/// By the row's kind; throws for a kind that it does not know.
std::shared_ptr<AbilityConditionCell> MakeCell(const RefAbilityMaster& master, int level);

} // namespace ConditionCellFactory

namespace AbilityConditionUtil {

/// The buff value of the Ability affect; 0 without buffs.
int GetCorrectValue(const std::shared_ptr<BuffCtrl>& buffs);

} // namespace AbilityConditionUtil

} // namespace Tamsel::Battle::Combat
