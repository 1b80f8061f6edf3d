#include "pilot/session/SceneNames.h"

#include "app/scene/GameSceneManager.h"
#include "engine/scene/Scenes.h"

namespace Tamsel::Pilot {

bool SceneNames::IsShowing(std::string_view name) {
    const std::optional<SceneID> screen = ParseEnum<SceneID>(name);
    if (!screen) {
        return Scenes::IsLoaded(name);
    }
    const Ref<GameSceneManager> manager = GameSceneManager::Instance();
    return manager && manager->CurrentSceneID() == *screen && !manager->Busy();
}

} // namespace Tamsel::Pilot
