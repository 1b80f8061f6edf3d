#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"

namespace Tamsel {

/// Which tips pack belongs to which screen, and to which of its windows.
class TutorialTips : public Asset {
    DESCRIBED(TutorialTips, Asset);

public:
    struct Tip {
        /// Empty for the screen's own tip.
        std::string Key;

        /// The name of the pack.
        std::string Tutorial;
        bool FirstTimeTutorial = false;

        /// Filled in by Ready.
        SceneID ID{}; // None

        bool IsValid() const { return !Tutorial.empty(); }

        /// Under which the player's cache remembers that it was shown.
        std::string SaveKey() const;

        RECORD(Tip, Key, Tutorial, FirstTimeTutorial);
    };

    struct SceneTips {
        SceneID ID{}; // None
        std::vector<Tip> Tips;

        const Tip* First() const { return Tips.empty() ? nullptr : &Tips.front(); }

        RECORD(SceneTips, ID, Tips);
    };

    void Ready();

    /// Null when there is none.
    const Tip* GetTip(SceneID sceneId) const;
    const Tip* GetTip(SceneID sceneId, const std::string& key) const;

private:
    std::vector<SceneTips> _tips;
};

} // namespace Tamsel
