// The battle's board: "Board/COLUMN,ROW" is the middle of that cell, and "@board:KIND" the cell of the first panel of
// a kind (covered, bomb, damage, orb, boulder), counted from the bottom left; "@board:still" is the board once it has
// settled.

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/orb/PanelOrb.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/format/Parse.h"
#include "masterdata/enums/PanelEnums.h"
#include "pilot/commands/BoardCells.h"

namespace Tamsel::Pilot {
namespace {

using namespace Battle::Puzzle;

std::optional<Spot> FindCell(std::string_view argument) {
    const size_t comma = argument.find(',');
    const auto column = TryParse<int>(argument.substr(0, comma));
    const auto row = comma == argument.npos ? std::nullopt : TryParse<int>(argument.substr(comma + 1));
    const auto board = PuzzleBoard::Instance();
    const auto battle = PuzzleBattle::Instance();
    if (!column || !row || !board || !battle || !board->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const PuzzleDisplaySetting& display = *battle->Display();
    if (display.ConvertId(*column, *row) < 0) {
        return std::nullopt;
    }
    return BoardCellSpot(*board, *column, *row);
}

const PathTarget boardCell("Board", &FindCell);

bool IsKind(const PanelBase& panel, std::string_view kind) {
    if (!panel.Idle() && !panel.Caughting()) {
        return false;
    }
    if (kind == "covered") {
        return panel.ExistAddition();
    }
    if (kind == "bomb") {
        return panel.GetPanelType() == PanelType::Bom || panel.GetPanelType() == PanelType::BigBom;
    }
    if (kind == "damage") {
        return panel.GetPanelType() == PanelType::Damage;
    }
    if (kind == "orb") {
        return dynamic_cast<const PanelOrb*>(&panel) != nullptr;
    }
    if (kind == "boulder") {
        return panel.GetPanelType() == PanelType::Obstacle;
    }
    throw Failure("a board panel is covered, bomb, damage, orb or boulder, or the board still, not {}", kind);
}

std::optional<Spot> FindPanelOfKind(std::string_view kind) {
    const auto board = PuzzleBoard::Instance();
    if (!board || !board->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    if (kind == "still") {
        // Full, settled and with no gimmick direction playing; the middle of the board.
        return board->FixedAll() ? FindCell(fmt::format("{},{}", board->Lane().Width() / 2, 0)) : std::nullopt;
    }
    const PuzzleLaneCtrl& lane = board->Lane();
    for (int id = 0; id < lane.Size(); ++id) {
        if (const auto panel = lane[id]; panel && IsKind(*panel, kind)) {
            return FindCell(fmt::format("{},{}", id % lane.Width(), id / lane.Width()));
        }
    }
    return std::nullopt;
}

const NamedTarget boardPanel("board", &FindPanelOfKind);

} // namespace
} // namespace Tamsel::Pilot
