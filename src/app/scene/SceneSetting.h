#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"
#include "engine/scene/Scenes.h"

namespace Tamsel {

/// Which scene and which music belong to a screen.
class SceneSetting {
public:
    SceneID ID() const { return _id; }
    const std::string& Name() const { return _name; }

    /// "home" for the music of the hour; empty or "none" to keep what is playing.
    const std::string& BgmCueName() const { return _bgmCueName; }

    /// Shows the loading indicator even when the scene is loaded beside others.
    bool AlwaysDispSceneLoading() const { return _alwaysDispSceneLoading; }

    /// Asks for the scene unless it is there or on its way. False when it will not come.
    bool StartSceneLoad(Scenes::LoadMode mode) const;

    RECORD(SceneSetting, _id, _name, _bgmCueName, _alwaysDispSceneLoading);

private:
    SceneID _id{}; // None
    std::string _name;
    std::string _bgmCueName;
    bool _alwaysDispSceneLoading = false;
};

} // namespace Tamsel
