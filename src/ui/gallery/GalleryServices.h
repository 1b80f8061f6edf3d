#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Brings up the persistent scene, the shipped tables and the packed bundles for a gallery page whose widgets need
/// them, and then shows the page's content.
class GalleryServices : public Component {
    DESCRIBED(GalleryServices, Component);

    void WhenStarted() override { StartRoutine(StartUp()); }
    void EachLateFrame() override;

    Routine StartUp();

    /// Inactive until then.
    Ref<Node> _content;
};

} // namespace Tamsel
