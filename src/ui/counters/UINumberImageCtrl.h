#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Image.h"

#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel {

/// Sets of digit sprites, for ever greater numbers.
class NumberDispSprites : public Asset {
    DESCRIBED(NumberDispSprites, Asset);

public:
    struct NumberImages {
        void Apply(const Ref<Image>& image, int digit) const;

        /// The least number that it serves.
        int border = 0;
        std::vector<std::shared_ptr<const Sprite>> sprites;

        RECORD(NumberImages, border, sprites);
    };

    const NumberImages& PickUp(int num) const;

    /// At least one, in ascending order of border.
    std::vector<NumberImages> ItemPack;
};

/// A number drawn with one image for each digit. One that does not fit shows as all nines.
class UINumberImageCtrl {
public:
    void Ready();
    void SetNumber(int num);

    RECORD(UINumberImageCtrl, _images, _disp);

private:
    /// The units come first.
    std::vector<Ref<Image>> _images;
    std::shared_ptr<const NumberDispSprites> _disp;
    int _lim = 0;
};

} // namespace Tamsel
