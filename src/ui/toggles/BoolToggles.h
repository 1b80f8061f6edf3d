#pragma once

#include "ui/toggles/UIToggle.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {

class UIColorHSV;

/// A toggle whose value is its state.
class BoolToggle : public UIToggle<bool> {
public:
    bool Value() const override { return IsOn(); }
};

/// Darkens its graphic while it is on, through the UIColorHSV of its node.
class CommonHSVToggle : public BoolToggle {
    DESCRIBED(CommonHSVToggle, BoolToggle);

    void OnUpdateUI() override;

    Ref<UIColorHSV> _hsv;
};

/// Shows one image while it is on and another while it is off.
class ImageSwapToggle : public BoolToggle {
    DESCRIBED(ImageSwapToggle, BoolToggle);

    void OnUpdateUI() override;

    Ref<Image> onImage;
    Ref<Image> offImage;
};

/// Puts one of two sprites into an image.
class SpriteSwapToggle : public BoolToggle {
    DESCRIBED(SpriteSwapToggle, BoolToggle);

    void OnUpdateUI() override;

    Ref<Image> image;
    std::shared_ptr<const Sprite> onSprite;
    std::shared_ptr<const Sprite> offSprite;
};

/// The direction of a sort: on is ascending, and off turns the arrow over.
class OrderAscendingSwitch : public BoolToggle {
    DESCRIBED(OrderAscendingSwitch, BoolToggle);

    void OnUpdateUI() override;

    Ref<Image> _arrowImage;
};

} // namespace Tamsel
