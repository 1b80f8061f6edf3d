// Standing rules: answers to what may come up at any moment of a wait, such as the message of a failed request, for
// scripts that play on through what they cannot foresee.

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

// As for a tap: the answer must keep still for a frame. A tap that the game ignored, as a guarded button ignores a
// second one, is given again once this much game time has passed while the sign is still there.
constexpr float RestingPixels = 0.5f;
constexpr float SecondsBeforeTappingAgain = 2;

/// When `sign` is visible, taps `answer` once it is visible, uncovered (unless `over`) and at rest.
class StandingRule {
public:
    StandingRule(Target sign, Target answer, bool over)
        : _sign(std::move(sign)), _answer(std::move(answer)), _over(over) {}

    void Apply(Session& session) {
        if (Input::PointerIsDown()) {
            return;
        }
        if (!_sign.IsVisible()) {
            _lastAim.reset();
            _tappedAt.reset();
            _signIsUp = false;
            return;
        }
        if (!std::exchange(_signIsUp, true)) {
            session.Say(fmt::format("Saw {}", _sign.Name()));
        }
        if (_tappedAt && Time::UnscaledNow() - *_tappedAt < SecondsBeforeTappingAgain) {
            return;
        }
        const std::optional<Vec2> aim = Aim();
        const std::optional<Vec2> before = std::exchange(_lastAim, aim);
        if (!aim || !before || glm::distance(*aim, *before) >= RestingPixels) {
            return;
        }
        session.Say(fmt::format("Answered {} with {}", _sign.Name(), _answer.Name()));
        Finger(session).Tap(*aim);
        _tappedAt = Time::UnscaledNow();
        _lastAim.reset();
    }

private:
    std::optional<Vec2> Aim() const {
        for (const Spot& spot : _answer.Find()) {
            if (_over || !spot.node || ObstacleTo(spot.node, spot.point).empty()) {
                return spot.point;
            }
        }
        return std::nullopt;
    }

    Target _sign;
    Target _answer;
    bool _over;
    std::optional<Vec2> _lastAim;
    std::optional<double> _tappedAt;
    bool _signIsUp = false;
};

const Command on(
    "on", "TARGET tap [over] TARGET",
    [](Session& session, Arguments& arguments) {
        Target sign(arguments);
        if (!arguments.Skip("tap")) {
            throw Failure("a standing rule says what to tap: on \"Try again?\" tap \"Yes\"");
        }
        const bool over = arguments.Skip("over");
        auto rule = std::make_shared<StandingRule>(std::move(sign), Target(arguments), over);
        session.AddStandingRule([&session, rule] { rule->Apply(session); });
    },
    Command::Needs::Nothing);

const Command forgetRules(
    "forget rules", "", [](Session& session, Arguments&) { session.ForgetStandingRules(); }, Command::Needs::Nothing);

} // namespace
} // namespace Tamsel::Pilot
