/*
 * Gives each icon in a row the star or the blank sprite for a rarity; without sprites the row
 * stays unchanged.
 */
#include "ui/status/UIStatusRarity.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"

namespace Tamsel {

DESCRIBE(UIStatusRarityBase) {}

DESCRIBE(UIStatusRarity) {
    FIELDS(_icons);
}

void UIStatusRarity::SetRarity(Rarity value) {
    if (const auto* sprites = IconSettings().GetRareSprites(value)) {
        for (int i = 0; i < std::ssize(_icons); ++i) {
            // The rarity's number is the index of the last star, so 2 fills three icons.
            _icons[i]->SetSprite(i <= static_cast<int>(value) ? sprites->Star : sprites->Blank);
        }
    }
}

} // namespace Tamsel
