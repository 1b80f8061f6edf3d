#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Steps nested routines by hand. A child starts in the step that awaits it, but its parent goes on one step after
/// the child has ended, even if that was at once: the owner always gets a turn in between.
class OperationalCoroutine {
public:
    /// Starts `routine` at the next step, on top of the running ones.
    void Add(Routine routine) { _next = std::move(routine); }

    /// Starts `routine` at the next step, in place of all running ones.
    void Overwrite(Routine routine);
    void Clear();

    /// One step. False when nothing is left running.
    bool Update();
    bool Empty() const { return _nests.empty() && !_next; }

private:
    std::vector<Routine> _nests;
    Routine _next;
    bool _overwrite = false;
};

} // namespace Tamsel
