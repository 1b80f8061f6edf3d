#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// Flips an image between its own colour and another one. Content binds it to a button's click.
class UIImageControlByPushButton : public Component {
    DESCRIBED(UIImageControlByPushButton, Component);

public:
    void OnChangeImageColor();

private:
    void WhenStarted() override;

    Ref<Image> _image;
    Color _color;
    Color _defaultColor;
};

} // namespace Tamsel
