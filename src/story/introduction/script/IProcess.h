#pragma once

#include "Prelude.h"

namespace Tamsel::Introduct {

/// One queued step of a stage's scenario processor.
class IProcess {
public:
    virtual ~IProcess() = default;

    /// Plays the step to its end.
    virtual Routine Run() = 0;

    /// Every frame while the step is current.
    virtual void OnUpdate() = 0;

    /// True when the skip stopped inside this step; false when the whole step was skipped.
    virtual bool Skip() = 0;
};

} // namespace Tamsel::Introduct
