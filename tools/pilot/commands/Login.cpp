/*
 * Judges from the game's own managers whether login has finished, and steps the session until it
 * has.
 */
#include "pilot/commands/Login.h"

#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "masterdata/MasterManager.h"
#include "pilot/script/Command.h"
#include "pilot/session/Session.h"
#include "userdata/UserData.h"

namespace Tamsel::Pilot {

bool IsLoggedIn() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Each pointer is tested before it is used, so asking while the managers do not exist yet
    // simply gives false.
    return main && main->UserData() && main->UserData()->Ready() && MasterManager::Instance() &&
           MasterManager::Instance()->IsMasterLoaded() && scenes && scenes->CurrentScene() && !main->NowLoading();
}

void AwaitLogin(Session& session) {
    if (!session.StepUntil(IsLoggedIn)) {
        throw Failure("the player is not logged in");
    }
}

} // namespace Tamsel::Pilot
