// The tips window.

#include "app/main/GameMainManager.h"
#include "engine/render/Screen.h"
#include "pilot/screen/Finger.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

// With the pause after each tap, this gives the tips about 15 s of game time to end.
constexpr int MostTaps = 50;
constexpr float ReadingSeconds = 0.3f;

bool ShowsTips() {
    return GameMainManager::Instance() && GameMainManager::Instance()->IsDispTipsWindow();
}

const Command closeTips("close tips", "", [](Session& session, Arguments&) {
    if (!session.StepUntil(&ShowsTips)) {
        throw Failure("no tips are shown");
    }
    for (int taps = 0; ShowsTips(); ++taps) {
        // Reached only while the tips still show, so tips that close on the fiftieth tap pass.
        if (taps == MostTaps) {
            throw Failure("the tips do not end");
        }
        Finger(session).Tap(Screen::Size() / 2.0f);
        // Lets the game run on before the loop looks again.
        session.StepSeconds(ReadingSeconds);
    }
});

} // namespace
} // namespace Tamsel::Pilot
