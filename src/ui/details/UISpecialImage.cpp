/*
 * Shows an illustration by id. The name and caption come from the item data, while the picture is
 * requested through the asset control and arrives in ShowPicture; Dispose unloads it, also on
 * destruction.
 */
#include "ui/details/UISpecialImage.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/item/ItemIDEx.h"

namespace Tamsel {

DESCRIBE(UISpecialImage) {
    OPTIONAL_FIELDS(_card, _name, _caption);
}

void UISpecialImage::SetIllustID(int value) {
    // Id 12 asks for "Items/SpecialIllust/Card/sp_illust_12.png".
    _special.Load(Format(PathFormat, value), Bind(this, &UISpecialImage::ShowPicture));
    const ItemID item(ItemCategory::CharacterIllust, value);
    _name.SetText(ItemIDEx::GetName(item));
    _caption.SetText(ItemIDEx::GetCaption(item));
}

void UISpecialImage::ShowPicture(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite || !_card) {
        return;
    }
    // The first component found wins. A raw image takes the sprite's texture, the other two the
    // sprite itself.
    if (const auto raw = _card->GetComponent<RawImage>()) {
        raw->SetTexture(sprite->GetTexture());
    } else if (const auto image = _card->GetComponent<Image>()) {
        image->SetSprite(sprite);
    } else if (const auto renderer = _card->GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(sprite);
    }
}

} // namespace Tamsel
