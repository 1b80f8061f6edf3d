#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

/// What the scene manager and the back key ask of the tutorial's guides, which the story plays over the screens. The
/// story gives them at start-up.
struct TutorialGuides {
    /// A guide is on the screen.
    bool (*IsPlaying)() = nullptr;

    /// The start of the guide that comes first by priority among those that the scene has still to show, which ends
    /// once the guide has begun; empty when the scene has none to show.
    Routine (*StartFirstOpen)(SceneID scene, const ParamArgumentsPtr& args) = nullptr;

    /// A scene has finished loading: a guide's step that waits for that goes on.
    void (*SceneLoaded)() = nullptr;

    static void Provide(const TutorialGuides& guides);

    /// Throws before the story has given them.
    static const TutorialGuides& Get();
};

} // namespace Tamsel
