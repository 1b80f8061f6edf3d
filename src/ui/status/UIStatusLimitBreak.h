#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// How far something has been limit-broken, as a fill: empty at 1 and full at 9.
class UIStatusLimitBreak : public Component {
    DESCRIBED(UIStatusLimitBreak, Component);

public:
    void SetLimitBreak(int value);

private:
    Ref<Image> _icon;
};

} // namespace Tamsel
