#include "pilot/commands/BoardSettles.h"

#include "battle/puzzle/board/PuzzleBoard.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Tamsel::Pilot {

void BoardSettles::Tapped() {
    _tappedAt = Time::UnscaledNow();
    _moved = false;
}

void BoardSettles::Watch() {
    const auto board = Battle::Puzzle::PuzzleBoard::Instance();
    if (!_tappedAt || !board) {
        return;
    }
    // A board that waits for a team skill or an ability to act on it has settled too; what they do is not timed.
    if (!board->Fix() && !board->InterruptTiming()) {
        _moved = true;
    } else if (_moved) {
        _seconds.push_back(Time::UnscaledNow() - *_tappedAt);
        _tappedAt.reset();
    }
}

std::string BoardSettles::Report() const {
    if (_seconds.empty()) {
        return "";
    }
    std::vector<double> sorted = _seconds;
    std::ranges::sort(sorted);
    const auto at = [&sorted](double share) {
        return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5)];
    };
    return fmt::format("the board settled after {} {} in {:.1f} s at the median, {:.1f} s for the slowest tenth, "
                       "{:.1f} s at most",
                       sorted.size(), sorted.size() == 1 ? "tap" : "taps", at(0.5), at(0.9), sorted.back());
}

} // namespace Tamsel::Pilot
