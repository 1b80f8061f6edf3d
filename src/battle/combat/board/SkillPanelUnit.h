#pragma once

#include "Prelude.h"
#include "battle/combat/board/PanelPickUp.h"
#include "battle/combat/skill/SkillAction.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/skill/IPanelChangeMasterItems.h"

#include <memory>

namespace Tamsel::Battle::Combat {

/// The effect control of a board action: where its lock and erase effects go and how long a panel takes. Its hit and
/// end come through the skill effect's callbacks.
class IPanelActionEffectCtrl : public ISkillEffectCtrl {
public:
    /// The delay before a taken panel starts to go.
    virtual float LockTime() const = 0;
    virtual bool Playing() const = 0;
    virtual void ShotMainEffect() = 0;
    virtual void ShotLockEffect(Vec3 position) = 0;
    virtual void ShotEraseEffect(Vec3 position) = 0;

    /// Seconds that the panel of that board cell takes to go.
    virtual float Span(int cellId) const = 0;
};

/// The effect of a board action that has none bound: nothing to show, and its hit comes with its start.
class EmptyPanelActionEffect final : public IPanelActionEffectCtrl {
public:
    float LockTime() const override { return 0; }
    bool Playing() const override { return false; }
    void ShotMainEffect() override;
    void ShotLockEffect(Vec3) override {}
    void ShotEraseEffect(Vec3) override {}
    float Span(int) const override { return 0; }
};

/// One run of the board part of an action; the action writes what it took into PanelCount.
struct SkillInvokeParam {
    /// Whether the party profits from panels caught.
    bool IsPlayerSide = true;
    std::shared_ptr<IPanelActionEffectCtrl> Effect;

    /// The run does not wait for the effect to stop.
    bool IgnorHit = false;
    int PanelCount = 0;

    /// Panel additions that do not shield a panel from a catch.
    PanelAdditionalKind IgnorAddition = PanelAdditionalKind::None;
};

/// What one board action does with the panels handed to it.
class ISkillPanelActionBehavior : public Trackable {
public:
    virtual ~ISkillPanelActionBehavior() = default;
    virtual Routine Action(std::shared_ptr<SkillInvokeParam> param, std::shared_ptr<ISkillPanelPicker> picker,
                           int limit) = 0;
};

class ISkillPanelActionCell {
public:
    virtual ~ISkillPanelActionCell() = default;

    /// The panel kinds and elements that the action makes, as panel bits.
    virtual int ChangedPanelBit() const = 0;
    virtual std::shared_ptr<ISkillPanelActionBehavior> MakeBehavior() const = 0;
};

/// Erases the panels.
class SkillPanelDeleteBehavior final : public ISkillPanelActionBehavior {
public:
    Routine Action(std::shared_ptr<SkillInvokeParam> param, std::shared_ptr<ISkillPanelPicker> picker,
                   int limit) override;
};

/// Catches the panels as if chained; on the party's side they reward as a bomb of their elements.
class SkillPanelChainBehavior final : public ISkillPanelActionBehavior {
public:
    Routine Action(std::shared_ptr<SkillInvokeParam> param, std::shared_ptr<ISkillPanelPicker> picker,
                   int limit) override;
};

class SkillPanelDeleteAction final : public ISkillPanelActionCell {
public:
    int ChangedPanelBit() const override { return 0; }
    std::shared_ptr<ISkillPanelActionBehavior> MakeBehavior() const override {
        return std::make_shared<SkillPanelDeleteBehavior>();
    }
};

class SkillPanelChainAction final : public ISkillPanelActionCell {
public:
    int ChangedPanelBit() const override { return 0; }
    std::shared_ptr<ISkillPanelActionBehavior> MakeBehavior() const override {
        return std::make_shared<SkillPanelChainBehavior>();
    }
};

namespace SkillPanelActionCellFactory {

/// Throws for a kind that it does not know.
std::shared_ptr<ISkillPanelActionCell>
MakeAction(PanelActionKind kind, const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id, int actionId);

} // namespace SkillPanelActionCellFactory

class SkillPanelUnitBehavior;

/// The board part of a skill, an ability or a board effect sent by another player: which panels, inside which figure,
/// and what happens to them.
class SkillPanelUnitCell final : public ISkillActionData {
public:
    /// Throws the master table's missing-row error for a missing panel, pick figure or change detail row.
    SkillPanelUnitCell(const std::shared_ptr<const IPanelChangeMasterItems>& masters, int id, int actionId);

    Row<RefPanelMaster> Master;
    std::shared_ptr<ISkillPanelActionCell> Cell;
    std::shared_ptr<ISkillPickUpCell> PickUp;
    std::shared_ptr<IPickUpRefineCell> Refine;

    std::shared_ptr<EfficacyTagNode> Tag() const override;
    std::shared_ptr<ISkillActionBehavior> MakeBehavior(std::shared_ptr<SkillOwnerUnitParam> owner) const override;
};

/// One use of a board part.
class SkillPanelUnitBehavior final : public ISkillActionBehavior,
                                     public std::enable_shared_from_this<SkillPanelUnitBehavior> {
public:
    SkillPanelUnitBehavior(const SkillPanelUnitCell& cell, std::shared_ptr<SkillOwnerUnitParam> owner);

    std::shared_ptr<ISkillPanelActionBehavior> Behavior;
    std::shared_ptr<ISkillPanelPicker> Picker;
    std::shared_ptr<IPickUpRefineChecker> Checker;
    Row<RefPanelMaster> Master;
    std::shared_ptr<SkillOwnerUnitParam> Owner;

    /// Inside a skill: waits for the skill's pace, starts the effect, waits for its hit, runs the board part and adds
    /// the panels taken to the owner's record.
    Routine Action(std::shared_ptr<SkillEffectManager> effects,
                   std::shared_ptr<SkillEffectHitStepController> step) override;

    /// The board part alone: offers every panel that may be taken, lets the action take them and waits until each is
    /// gone and, unless told not to, until the effect has stopped.
    Routine Action(std::shared_ptr<SkillInvokeParam> param);
};

} // namespace Tamsel::Battle::Combat
