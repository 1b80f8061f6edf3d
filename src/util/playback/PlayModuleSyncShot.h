#pragma once

#include "util/playback/PlayModule.h"

namespace Tamsel {

/// Starts several modules together. It never calls its own end handlers: wait while it IsPlaying.
class PlayModuleSyncShot : public PlayModuleCtrlObjectBase {
    DESCRIBED(PlayModuleSyncShot, PlayModuleCtrlObjectBase);

public:
    struct Module {
        Ref<PlayModuleCtrlObjectBase> module;
        std::string animeName = "Action";

        /// Switches an AnimatorCtrl's animator off when it has ended.
        bool playOutDisable = true;

        RECORD(Module, module, animeName, playOutDisable);
    };

    bool IsPlaying() const override { return _count > 0; }

    /// Activates each member and plays its own motion. One under an inactive parent is left out.
    void Play(float delay = 0) override;

    /// Plays that motion on all members.
    void Play(const std::string& name);

    std::vector<Module> modules;

    /// On being enabled, poses the members at the start of the state that is named like this node.
    bool setFirstframeOnAwake = false;

private:
    void WhenEnabled() override;
    void WatchEnd(const Module& member);

    int _count = 0;
};

} // namespace Tamsel
