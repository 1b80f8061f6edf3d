#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// Brings up the persistent scene, the shipped tables and the packed bundles for a gallery page whose widgets need
/// them, and then shows the page's content. A page that works on the player's own things also signs in to the
/// development server, as the player of the data folder or else as a new guest, and loads the player's data and the
/// layer of the screens at home first.
class GalleryServices : public Component {
    DESCRIBED(GalleryServices, Component);

    void WhenStarted() override { StartRoutine(StartUp()); }
    void EachLateFrame() override;

    Routine StartUp();
    Routine SignIn();

    /// Inactive until then.
    Ref<Node> _content;
    bool _player = false;
    /// Says what the page waits for while it signs in, and why it cannot go on.
    Ref<Text> _notice;
};

} // namespace Tamsel
