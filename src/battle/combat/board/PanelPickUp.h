#pragma once

#include "Prelude.h"
#include "masterdata/battle/PanelRows.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <vector>

namespace Tamsel {
struct PanelMasterItem;
} // namespace Tamsel

namespace Tamsel::Battle::Puzzle {
class PanelBase;
class PuzzleDisplaySetting;
} // namespace Tamsel::Battle::Puzzle

namespace Tamsel::Battle::Combat {

using PanelRef = Ref<Puzzle::PanelBase>;

/// Receives each panel that a picker hands out, with a number that only the all-panel picker fills (its place).
using PickedPanel = Action<PanelRef, float>;

/// Holds the panels that a board action may take, and hands some of them out. Reused across runs after Clear.
class ISkillPanelPicker {
public:
    virtual ~ISkillPanelPicker() = default;

    virtual int PickCount() const = 0;
    virtual void Clear() = 0;

    /// Offers a panel; whether the picker kept it.
    virtual bool PickUp(const PanelRef& panel) = 0;

    /// Hands out at most `limit` panels (below 1: all of them).
    virtual void Action(const PickedPanel& callback, int limit) = 0;
};

/// What a board action picks, as part of its immutable data.
class ISkillPickUpCell {
public:
    virtual ~ISkillPickUpCell() = default;

    /// The panel kinds and elements that the pick takes, for descriptions.
    virtual int BitPickPanels() const = 0;
    virtual std::shared_ptr<ISkillPanelPicker> MakePicker() const = 0;
};

/// Keeps every panel offered and hands them all out in that order; a limit does not apply.
class AllPanelPicker final : public ISkillPanelPicker {
public:
    std::vector<PanelRef> PickUps;

    int PickCount() const override { return static_cast<int>(PickUps.size()); }
    void Clear() override { PickUps.clear(); }
    bool PickUp(const PanelRef& panel) override;
    void Action(const PickedPanel& callback, int limit) override;
};

/// Keeps the panels that match its rows, by levels of priority, and hands them out the highest level first, each one
/// drawn from the battle's seeded sequence among the panels left in its level.
class PanelPicker final : public ISkillPanelPicker {
public:
    /// One pick row and the panels it kept, in the order offered.
    struct PanelPickerNode {
        Row<PanelPickMaster> Master;
        std::vector<PanelRef> PickUps;
        std::shared_ptr<PanelPickerNode> Child;
    };

    /// The rows of one priority, in row order.
    struct PanelPickerTop {
        std::shared_ptr<PanelPickerNode> Head;
        std::shared_ptr<PanelPickerTop> Next;
        int Priority = 0;

        int Count() const;
    };

    explicit PanelPicker(const Rows<PanelPickMaster>& rows);

    std::shared_ptr<PanelPickerTop> Top;

    int PickCount() const override;
    void Clear() override;

    /// The first matching row of the highest level keeps it. It always answers false.
    bool PickUp(const PanelRef& panel) override;
    void Action(const PickedPanel& callback, int limit) override;

private:
    void Join(const Row<PanelPickMaster>& row);
};

/// Takes every panel offered.
class SkillAllPanelPickUp final : public ISkillPickUpCell {
public:
    int BitPickPanels() const override { return 0; }
    std::shared_ptr<ISkillPanelPicker> MakePicker() const override { return std::make_shared<AllPanelPicker>(); }
};

/// Takes the panels that its pick rows name.
class SkillPanelPickUp final : public ISkillPickUpCell {
public:
    SkillPanelPickUp(const PanelMasterItem& panels, int pickupId);

    Rows<PanelPickMaster> Masters;

    int BitPickPanels() const override;
    std::shared_ptr<ISkillPanelPicker> MakePicker() const override { return std::make_shared<PanelPicker>(Masters); }
};

namespace SkillPickUpFactory {

/// Below 1 every panel; otherwise the rows of that pick.
std::shared_ptr<ISkillPickUpCell> MakePickUpCell(const PanelMasterItem& panels, int pickupId);

} // namespace SkillPickUpFactory

/// Says whether a panel may be offered to a picker.
class IPickUpRefineChecker {
public:
    virtual ~IPickUpRefineChecker() = default;
    virtual bool Check(const PanelRef& panel) const = 0;
};

class IPickUpRefineCell {
public:
    virtual ~IPickUpRefineCell() = default;
    virtual std::shared_ptr<IPickUpRefineChecker> MakeChecer() const = 0;
};

/// A figure drawn over the board: one number per board cell, in the order of cell ids; cells above 0 pass.
class SkillFigureRefine final : public IPickUpRefineCell, public std::enable_shared_from_this<SkillFigureRefine> {
public:
    /// Throws the master table's missing-row error when the figure has no row.
    SkillFigureRefine(const PanelMasterItem& panels, int figureId);

    /// The text's last line is board row 0; cells that do not parse are left out without a gap.
    static std::vector<int> Parse(const std::string& figure);

    std::vector<int> Map;

    /// 0 outside the map.
    int At(int cellId) const;

    std::shared_ptr<IPickUpRefineChecker> MakeChecer() const override;
};

/// Lets through the panels whose cell the figure marks.
class FigureChecker final : public IPickUpRefineChecker {
public:
    FigureChecker(std::shared_ptr<const SkillFigureRefine> pick,
                  std::shared_ptr<const Puzzle::PuzzleDisplaySetting> disp)
        : Pick(std::move(pick)), Disp(std::move(disp)) {}

    std::shared_ptr<const SkillFigureRefine> Pick;

    /// The board's geometry, which numbers the cells.
    std::shared_ptr<const Puzzle::PuzzleDisplaySetting> Disp;

    bool Check(const PanelRef& panel) const override;
};

namespace PanelPickUpRefineFactory {

/// Null below 1: no refinement.
std::shared_ptr<IPickUpRefineCell> MakeRefineCell(const PanelMasterItem& panels, int figureId);

} // namespace PanelPickUpRefineFactory

} // namespace Tamsel::Battle::Combat
