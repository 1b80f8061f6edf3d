#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Builds the inside of the information window from content units, and keeps it open while it is playing.
/// The class that implements it is a Trackable.
class ICmnWndSetter {
public:
    virtual ~ICmnWndSetter() = default;

    virtual std::string Title() const = 0;

    /// Whether a close that is not forced may close it.
    virtual bool Closable() const = 0;

    /// Makes the units under `anchor`. The setter may run routines on `owner`, the window.
    virtual void Make(const Ref<Component>& owner, const Ref<Node>& anchor) = 0;
    virtual bool Playing() const = 0;
    virtual void Dispose() = 0;
};

} // namespace Tamsel
