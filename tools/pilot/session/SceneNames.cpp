#include "pilot/session/SceneNames.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/scene/Scenes.h"

namespace Tamsel::Pilot {

bool SceneNames::IsShowing(std::string_view name) {
    const std::optional<SceneID> screen = ParseEnum<SceneID>(name);
    if (!screen) {
        return Scenes::IsLoaded(name);
    }
    // A screen that a pop uncovers is current at once but comes back to life only once the fade has covered the
    // screen above, so it shows once its node is active again.
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    const auto current = manager ? manager->CurrentScene() : nullptr;
    return current && manager->CurrentSceneID() == *screen && !manager->Busy() &&
           current->GetSceneComponent().Owner().ActiveInHierarchy();
}

} // namespace Tamsel::Pilot
