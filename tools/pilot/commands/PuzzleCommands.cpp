// The battle's board: "Board/COLUMN,ROW" is the middle of that cell.

#include "battle/puzzle/board/PuzzleBattle.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzleLaneCtrl.h"
#include "battle/puzzle/settings/PuzzleDisplaySetting.h"
#include "engine/format/Parse.h"
#include "engine/render/Camera.h"
#include "pilot/screen/Target.h"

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
    const Ref<Camera> camera = battle->BoardCamera();
    if (!camera) {
        return std::nullopt;
    }
    const Vec2 location{PuzzleLaneCtrl::CalcLocationX(*column, *row), static_cast<float>(*row)};
    const Vec3 world = board->Owner().LocalToWorld(display.ConvertPanelLocationToLocalPosition(location));
    const Vec3 screen = camera->WorldToScreen(world);
    // The board takes the touch, whichever panel lies there.
    return Spot{{screen.x, screen.y}, Ref<Node>(&board->Owner())};
}

const PathTarget boardCell("Board", &FindCell);

} // namespace
} // namespace Tamsel::Pilot
