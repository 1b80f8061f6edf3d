/*
 * Splits a number into digits and gives each image the sprite of its digit, from the set that
 * suits the number's size.
 */
#include "ui/counters/UINumberImageCtrl.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

namespace {

constexpr int Radix = 10;

} // namespace

DESCRIBE(NumberDispSprites) {
    FIELDS(ItemPack);
}

void NumberDispSprites::NumberImages::Apply(const Ref<Image>& image, int digit) const {
    if (image) {
        image->SetSprite(sprites.at(std::min<size_t>(digit, sprites.size() - 1)));
        image->SetNativeSize();
    }
}

// With borders 0, 100 and 1000, 250 takes the second set.
const NumberDispSprites::NumberImages& NumberDispSprites::PickUp(int num) const {
    size_t pack = 0;
    while (pack + 1 < ItemPack.size() && ItemPack[pack + 1].border <= num) {
        ++pack;
    }
    return ItemPack.at(pack);
}

void UINumberImageCtrl::Ready() {
    if (_lim <= 0) {
        // Three images give 999. Ten or more would exceed an int, so the power is a double and is
        // capped.
        _lim = Math::ToInt(std::min<double>(std::pow(Radix, _images.size()) - 1, std::numeric_limits<int>::max()));
    }
}

void UINumberImageCtrl::SetNumber(int num) {
    num = std::max(num, 0);
    // Picked before the limit applies, so 1234 on three images shows 999 in the set for 1234.
    const auto& pack = _disp->PickUp(num);
    Ready();
    int rest = std::min(num, _lim);
    for (size_t place = 0; place < _images.size(); ++place, rest /= Radix) {
        // Leading zeros are hidden, but the units stay, so 0 shows one digit.
        ComponentEx::SetActive(_images[place], rest > 0 || place == 0);
        pack.Apply(_images[place], rest % Radix);
    }
}

} // namespace Tamsel
