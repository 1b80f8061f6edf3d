#pragma once

#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/table/Rows.h"

#include <array>
#include <optional>
#include <string>

namespace Tamsel {

// The models hold their rows and read them in their source, so that a change of the ability tables rebuilds only the
// files that read the rows themselves.
struct RefAbilityActMaster;
struct RefAbilityCondTotalElmMaster;
struct RefAbilityMaster;

/// One action of an ability.
class AbilityActModel {
public:
    explicit AbilityActModel(int actionId);

    const std::string& Caption() const;

private:
    Row<RefAbilityActMaster> _master;
};

/// What an ability does.
class AbilityWorkModel {
public:
    AbilityWorkModel(int abilityId, Element element);

    /// With 0 for an unused slot.
    const std::array<int, 4>& ActionIds() const { return _actionIds; }
    const std::vector<AbilityActModel>& Actions() const { return _actions; }

    /// One line for each action.
    const std::string& Caption() const { return _caption; }

private:
    std::array<int, 4> _actionIds{};
    std::vector<AbilityActModel> _actions;
    std::string _caption;
};

/// How many panels of a colour set an ability off.
class AbilityCondTotalElmModel {
public:
    explicit AbilityCondTotalElmModel(int abilityId);

    uint8_t NeedsPanelCount() const;
    Tamsel::Element Element() const;

private:
    Row<RefAbilityCondTotalElmMaster> _master;
};

/// An ability joined with its master rows.
class AbilityModel {
public:
    explicit AbilityModel(int abilityId);
    virtual ~AbilityModel() = default;

    int AbilityId() const;
    const std::string& Name() const;
    AbbilityCondKind Kind() const;
    Tamsel::Element Element() const;

    /// Its weight in combat power.
    int Worth() const;
    int16_t EnhanceId() const;
    const std::string& Caption() const { return _work.Caption(); }

    /// In panels; 0 for a passive ability.
    int Needs() const { return _condTotal ? _condTotal->NeedsPanelCount() : 0; }
    const AbilityWorkModel& Work() const { return _work; }
    const std::optional<AbilityCondTotalElmModel>& CondTotal() const { return _condTotal; }

private:
    Row<RefAbilityMaster> _master;
    AbilityWorkModel _work;
    std::optional<AbilityCondTotalElmModel> _condTotal;
};

/// An ability at some level.
class HasLevelAbilityModel : public AbilityModel {
public:
    explicit HasLevelAbilityModel(int abilityId);

    virtual int Level() const = 0;

    /// 0 when it cannot be raised.
    virtual int MaxLevel() const { return _maxLevel; }
    void SetMaxLevel(int level) { _maxLevel = level; }
    virtual bool CanLevelUp() const { return Level() < MaxLevel(); }

private:
    int _maxLevel = 0;
};

using AbilityModels = std::vector<std::shared_ptr<const AbilityModel>>;

} // namespace Tamsel
