/*
 * Requests a screen's scene, counting one already valid as success without loading it again.
 */
#include "app/scene/SceneSetting.h"

#include "app/scene/SceneID.h"

namespace Tamsel {

bool SceneSetting::StartSceneLoad(Scenes::LoadMode mode) const {
    return _id != SceneID::None && !_name.empty() && (Scenes::IsValid(_name) || Scenes::Load(_name, mode));
}

} // namespace Tamsel
