/*
 * Fills and plays the floating buff text, and sets a buff icon's sprite; the text's motion follows
 * Category, so that has to be set before Pop.
 */
#include "battle/presentation/hud/BuffTextEffect.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BuffTextEffect) {
    FIELDS(_text);
    OPTIONAL_FIELDS(_icon);
    type.States({"Up", "Down", "Block", "Pop"});
}

DESCRIBE(BuffUIIcon) {
    OPTIONAL_FIELDS(_icon, Kind);
}

// The icon is text here, not a sprite, and an effect without one ignores it.
void BuffTextEffect::SetIcon(std::string_view icon) {
    if (_icon) {
        _icon->SetText(icon);
    }
}

void BuffTextEffect::SetText(std::string_view text) {
    _text->SetText(text);
}

void BuffTextEffect::SetColor(Color color) {
    _text->SetColor(color);
}

void BuffTextEffect::Pop() {
    // Category starts as None, so an effect that was given no category plays "Block".
    switch (Category) {
    case BuffCategory::Buff:
        Play("Up");
        break;
    case BuffCategory::Debuff:
        Play("Down");
        break;
    case BuffCategory::None:
        Play("Block");
        break;
    default:
        Play("Pop");
        break;
    }
}

void BuffUIIcon::SetIcon(std::shared_ptr<const Sprite> sprite) {
    if (_icon) {
        _icon->SetSprite(std::move(sprite));
    }
}

} // namespace Tamsel::Battle::Presentation
