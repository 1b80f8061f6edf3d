// "@group:best" is where a player after a full fever gauge taps next: a bomb when the board has one, otherwise the
// first panel of the largest group of one colour that a tap would link, counted from the bottom left. "@group:least"
// is the first panel of the smallest group of two or more, bombs aside: a tap that takes as little as a link can.

#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "masterdata/enums/PanelEnums.h"
#include "pilot/commands/BoardCells.h"

#include <vector>

namespace Tamsel::Pilot {
namespace {

using namespace Battle::Puzzle;

bool Resting(const PanelBase& panel) {
    return panel.Idle() && !panel.ExistAddition();
}

bool IsBomb(const PanelBase& panel) {
    return panel.GetPanelType() == PanelType::Bom || panel.GetPanelType() == PanelType::BigBom;
}

/// A panel that a group reaches through: at rest, uncovered and one that links.
bool Joins(const PanelBase& panel) {
    return Resting(panel) && panel.Chainable();
}

std::optional<Spot> FindGroup(std::string_view argument) {
    if (argument != "best" && argument != "least") {
        throw Failure("a group is best or least, not {}", argument);
    }
    const bool wantsLargest = argument == "best";
    const auto board = PuzzleBoard::Instance();
    if (!board || !board->Owner().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const PuzzleLaneCtrl& lane = board->Lane();
    std::vector<bool> seen(static_cast<size_t>(lane.Size()), false);
    int best = -1;
    int bestSize = 0;
    for (int id = 0; id < lane.Size(); ++id) {
        const Ref<PanelBase> panel = lane[id];
        if (!panel || !Resting(*panel)) {
            continue;
        }
        if (IsBomb(*panel)) {
            if (wantsLargest) {
                best = id;
                break;
            }
            continue;
        }
        if (seen[static_cast<size_t>(id)] || !panel->Chainable()) {
            continue;
        }
        const int size = GroupSize(lane, id, seen, &Joins);
        if (wantsLargest ? size > bestSize : size >= 2 && (best < 0 || size < bestSize)) {
            best = id;
            bestSize = size;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    return BoardCellSpot(*board, best % lane.Width(), best / lane.Width());
}

const NamedTarget group("group", &FindGroup);

} // namespace
} // namespace Tamsel::Pilot
