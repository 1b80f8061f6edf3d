#pragma once

#include "framework/dispatch/ICoroutineUpdater.h"

namespace KestroFW {

/// The updater of a tool that uses the framework without scenes, and calls Update from a loop of its own.
class EditorUpdator final : public Trackable, public ICoroutineUpdater {
public:
    void Commit(Routine routine) override { _readyCoroutines.push_back(std::move(routine)); }
    void Destroy() override;

    /// Gives every routine one step.
    void Update();

private:
    std::vector<Routine> _readyCoroutines;
    std::vector<Routine> _runningCoroutines;
    bool _isDestroyed = false;
};

} // namespace KestroFW
