#pragma once

#include "Prelude.h"
#include "api/records/OwnedItemRecords.h"

namespace Engine {
class Text;
}

namespace Tamsel::Introduct {
class GachaPrizeWindow;
}

namespace Tamsel {

/// The gallery's page with the introduction's own window of prizes: ten prizes of every kind, one of them a character
/// met again and turned into its symbols, or a single character; the prizes turn one after another.
class PrizeWindowGallery : public Component {
    DESCRIBED(PrizeWindowGallery, Component);

    void ShowTen();
    void ShowOne();
    void Hide();
    Routine Present(std::vector<UserItemDataResponse> adds);
    Routine Close();

    Ref<Introduct::GachaPrizeWindow> _window;
    Ref<Text> _status;
};

} // namespace Tamsel
