#pragma once

#include "Prelude.h"

namespace KestroFW {

/// Runs the framework's routines on the main thread.
class ICoroutineUpdater {
public:
    virtual ~ICoroutineUpdater() = default;

    /// Queues the routine for the next update; routines start in the order of their commits.
    virtual void Commit(Routine routine) = 0;

    /// Stops what is running. Nothing starts after this.
    virtual void Destroy() = 0;
};

} // namespace KestroFW
