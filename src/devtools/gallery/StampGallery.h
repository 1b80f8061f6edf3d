#pragma once

#include "Prelude.h"

namespace Engine {
class Text;
}

namespace Tamsel::Battle::UI::Stamp {
class StampDisplayCtrl;
class StampUI;
} // namespace Tamsel::Battle::UI::Stamp

namespace Tamsel {

/// The gallery's page with the stamps of a shared battle. The stamp button opens the picker, and what it sends comes
/// back as a room sends it to everyone, popping up with the player's name; a partner's stamps pop up with theirs, and a
/// stranger's, whose joining was never heard, with none.
class StampGallery : public Component {
    DESCRIBED(StampGallery, Component);

    void WhenStarted() override;
    void OpenPicker();
    void PartnerStamp();
    void StrangerStamp();

    Ref<Battle::UI::Stamp::StampUI> _picker;
    Ref<Battle::UI::Stamp::StampDisplayCtrl> _pops;
    Ref<Text> _status;
    int _received = 0;
};

} // namespace Tamsel
