#pragma once

#include "Prelude.h"

namespace Tamsel::Status {
class PCDetailWindow;
} // namespace Tamsel::Status

namespace Tamsel {

/// The gallery's page of the character status window, which no screen opens: each character of the tables in turn,
/// with its pages, figure and illustrations.
class StatusOverlayGallery : public Component {
    DESCRIBED(StatusOverlayGallery, Component);

    void WhenStarted() override;
    void NextCharacter();
    void Show();

    Ref<Status::PCDetailWindow> _window;
    int _index = 0;
};

} // namespace Tamsel
