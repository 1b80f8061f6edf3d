#pragma once

#include <optional>
#include <string>
#include <vector>

// How long the board takes to settle after a tap, as the player waits for it (whatever the game's speed), as the
// battle commands report it: until it is at rest, or waits for a team skill or an ability to act on it.
namespace Tamsel::Pilot {

class BoardSettles {
public:
    /// Starts timing; call it right after a tap on the board.
    void Tapped();

    /// Looks at the board once a frame: a board that has moved since the tap and has settled again ends the timing.
    void Watch();

    /// Such as "the board settled after 12 taps in 1.6 s at the median, 3.4 s for the slowest tenth, 5.0 s at most";
    /// empty when no tap was timed.
    std::string Report() const;

private:
    std::optional<double> _tappedAt;
    bool _moved = false;
    std::vector<double> _seconds;
};

} // namespace Tamsel::Pilot
