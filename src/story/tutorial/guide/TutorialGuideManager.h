#pragma once

#include "app/scene/SceneIDFwd.h"
#include "story/tutorial/TutorialMasterTable.h"
#include "story/tutorial/guide/GuideData.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

/// Plays one guide at a time over the screen that it belongs to, in the additive scene "TutorialGuide", and records
/// it as shown when it ends.
class TutorialGuideManager : public Trackable {
public:
    static constexpr char SceneName[] = "TutorialGuide";

    /// Ends once the guide has begun, not when it ends.
    static Routine Start(TutorialMaster master);
    static bool IsPlaying();

    /// The start of the first by priority of the guides that the scene has still to show; empty for none.
    static Routine StartFirstOpen(SceneID scene, const ParamArgumentsPtr& args);

    static void SetWait(WaitTag tag);
    /// Releases a step waiting for the tag; a release before the step waits is lost.
    static void ResetWait(WaitTag tag);
    static bool IsWait(WaitTag tag);

    /// Records the guide, unloads its scene and forgets it.
    static void Exit();

private:
    Routine StartGuide(int guideId, int serial);

    bool _isPlaying = false;
    std::vector<WaitTag> _waitTags;
};

} // namespace Tamsel
