#include "pilot/session/SceneNames.h"

#include "engine/scene/Scenes.h"

namespace Tamsel::Pilot {

bool SceneNames::IsShowing(std::string_view name) {
    // TODO(app): for the name of a SceneID, ask whether that scene is the current one and its transition is over.
    return Engine::Scenes::IsLoaded(name);
}

} // namespace Tamsel::Pilot
