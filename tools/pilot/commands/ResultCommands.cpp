// "leave result" goes through the quest result as a player would: it closes what opens over a page (a rank-up, a
// machina's level, a question) by its button, taps on at each prompt, and ends once the screen has moved on. How many
// pages and windows a result has depends on the player's progress, which a journey need not count.

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "pilot/screen/Finger.h"
#include "pilot/screen/Sight.h"
#include "pilot/screen/Target.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"

namespace Tamsel::Pilot {
namespace {

bool InResult() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes && scenes->CurrentSceneID() == SceneID::Result;
}

/// Taps the first visible match, unless something else would take the touch; with `over`, whatever lies on top.
bool TapIfShown(Session& session, std::string words, bool over = false) {
    Arguments arguments(words);
    const std::vector<Spot> spots = Target(arguments).Find();
    if (spots.empty() || (!over && !ObstacleTo(spots.front().node, spots.front().point).empty())) {
        return false;
    }
    Finger(session).Tap(spots.front().point);
    return true;
}

const Command leaveResult("leave result", "", [](Session& session, Arguments&) {
    if (!session.StepUntil(InResult)) {
        throw Failure("no result is showing");
    }
    // A prompt shows only while its page waits for the tap; a window over it comes first.
    for (int round = 0; round < 1000 && InResult(); ++round) {
        if (TapIfShown(session, "\"OK\"") || TapIfShown(session, "\"Close\"") ||
            TapIfShown(session, "\"TAP TO CONTINUE\"", true)) {
            session.StepSeconds(0.6f);
        } else {
            session.StepSeconds(0.2f);
        }
    }
    if (InResult()) {
        throw Failure("the result does not move on");
    }
});

} // namespace
} // namespace Tamsel::Pilot
