#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel::Home {

/// The home screen's passport button, with a mark for a player who holds one.
class PassportButtonUI final : public Component {
    DESCRIBED(PassportButtonUI, Component);

public:
    Event<>& OnPassportButton() { return _passportButtonSubject; }
    void SetHasPassport(bool has);

private:
    void WhenEnabled() override;

    UIButtonCtrl _passportButton;
    Ref<Image> _hasPassportImage;
    Event<> _passportButtonSubject;
};

} // namespace Tamsel::Home
