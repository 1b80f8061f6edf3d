#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// Sizes a tiled image to show its sprite a number of times.
class UITilingImage : public Component {
    DESCRIBED(UITilingImage, Component);

public:
    void SetCount(int count);

private:
    Ref<Image> _icon;
    bool _vertical = false;
};

} // namespace Tamsel
