#pragma once

#include "Prelude.h"

namespace KestroFW {

/// Runs the framework's routines on the main thread.
class ICoroutineUpdater {
public:
    virtual ~ICoroutineUpdater() = default;

    /// Queues the routine for the next update; routines start in the order of their commits.
    virtual void Commit(Routine routine) = 0;

    /// For a routine that can end at its first step, whose caller nonetheless expects to hear from it only after
    /// the call: it starts later in this frame where the updater can do so, and otherwise as a commit. Main thread
    /// only.
    virtual void CommitForThisFrame(Routine routine) { Commit(std::move(routine)); }

    /// Stops what is running. Nothing starts after this.
    virtual void Destroy() = 0;
};

} // namespace KestroFW
