#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {
struct RefAbilityMaster;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {

class AbilityAction;
class AbilityActionBehavior;
class AbilityConditionCell;
class AbilityEffectManager;
class EfficacyTagNode;
class IAbilityConditionBehaviour;
class ICombatBehaviorEffectInfo;
class UnitParams;

/// The owner of one ability in battle, shared by its behaviours.
class AbilityParam {
public:
    std::shared_ptr<UnitParams> Unit;

    /// Of no unit and no element.
    AbilityParam();

    /// What an attack without an element of its own deals: the ability's element.
    Tamsel::Element Element;
};

/// The firing in progress of one ability; made once and reused.
class InvokeAbilityParam {
public:
    /// 0-based; level values grow with it.
    int Step = 0;

    /// Of the unit that acts just now.
    int ActionSustains = 0;

    /// The ability's loaded effect, or null.
    std::shared_ptr<ICombatBehaviorEffectInfo> EffectCtrl;

    /// Where a board action runs its routine.
    Ref<Component> CoroutineOwner;

    /// Held while a board action of this firing runs.
    bool Lock = false;
};

/// The holder of an ability's condition cell.
class AbilityCondition {
public:
    static std::shared_ptr<AbilityCondition> MakeCondition(const RefAbilityMaster& master, int level);

    std::shared_ptr<AbilityConditionCell> Cell;

    std::string Caption() const;
    std::shared_ptr<IAbilityConditionBehaviour> MakeBehavior(const std::shared_ptr<AbilityParam>& param) const;
};

/// One ability at one level, as its rows describe it; read in battle and by screens.
class AbilityData {
public:
    /// Throws for a condition or action kind that the factories do not know.
    static std::shared_ptr<AbilityData> Create(Row<RefAbilityMaster> master, int level);

    /// 1-based place in its owner's list; 0 outside battle.
    int Index = 0;
    Row<RefAbilityMaster> Master;
    int Level = 0;
    std::shared_ptr<AbilityCondition> Condition;
    std::shared_ptr<AbilityAction> Action;

    int Id() const;
    std::string Name() const;
    bool Passive() const;
    Tamsel::Element Element() const;
    uint8_t TagId() const;
    int EffectId() const;

    /// The row's own need, without buffs.
    std::string CondCaption() const;
    std::string ActCaption() const;
    std::vector<std::shared_ptr<EfficacyTagNode>> Tag() const;

    /// The highest step; 9999 without a row, 0 for no limit.
    int LimitLevel() const;
};

/// One ability of one party member in battle.
class AbilityCtrl final : public Trackable {
public:
    static std::shared_ptr<AbilityCtrl> MakeAbilityCtrl(std::shared_ptr<AbilityData> data,
                                                        std::shared_ptr<UnitParams> owner);

    std::shared_ptr<UnitParams> Owner;
    std::shared_ptr<IAbilityConditionBehaviour> Condition;
    std::shared_ptr<AbilityActionBehavior> Behavior;
    std::shared_ptr<AbilityData> Data;
    bool EffReady = false;
    const std::shared_ptr<InvokeAbilityParam> Param = std::make_shared<InvokeAbilityParam>();

    int Index() const;
    int Id() const;
    std::string Name() const;
    int Level() const;
    bool Passive() const;
    std::string CondCaption() const;
    std::string ActCaption() const;
    uint8_t Tag() const;
    bool Ready() const { return EffReady; }
    bool Puzzle() const;

    /// The steps reached this turn, held to the ability's limit.
    int Step() const;

    /// Back to the start of a turn; the change of Step.
    int CountUpTurn();

    /// The change of Step; 0 once the limit is reached.
    int CountUpElement(Tamsel::Element elm, int link);

    /// The condition levels such a link would add, past the limit too; nothing changes.
    int EmulateCountUpElement(Tamsel::Element elm, int link) const;

    /// Passive abilities load for the passive phase only, the others for the owner's turn.
    void LoadEffect(AbilityEffectManager& manager);

    /// Fires the step at once; for abilities without a board action.
    void ShotAction(int step, Ref<Component> owner);

    /// Fires the step and waits until its board action, if any, is over.
    Routine Action(int step, Ref<Component> owner);

private:
    void Fire(int step, Ref<Component> owner);
};

} // namespace Tamsel::Battle::Combat
