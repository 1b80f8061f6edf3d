#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemUseEnumsFwd.h"

#include <map>

namespace Tamsel {

/// The pictures, colours and names of elements, rarities, roles, emblems and limit breaks. What has no entry reads as
/// null, white or the empty text.
class UIUtilIconSetting : public Asset {
    DESCRIBED(UIUtilIconSetting, Asset);

public:
    using Picture = std::shared_ptr<const Engine::Sprite>;

    struct IconElementSprite {
        /// Of no element.
        IconElementSprite();

        Tamsel::Element Element;
        Picture Sprite;
        Engine::Color Color;
        std::string TextKey = "ElementNone";
        std::string ImageFontKey = "ImageElementRed";

        RECORD(IconElementSprite, Element, Sprite, Color, TextKey, ImageFontKey);
    };

    /// A rarity's frame, its filled and empty star, and its mark: the frame goes round an icon, while the mark
    /// stands on its own beside a name.
    struct IconRareSprite {
        Tamsel::Rarity Rarity{};
        Picture Sprite;
        Picture Star;
        Picture Blank;
        Picture Mark;

        RECORD(IconRareSprite, Rarity, Sprite, Star, Blank, Mark);
    };

    struct IconRoleSprite {
        CharacterRole Id{};
        Picture Sprite;
        std::string TextKey;

        RECORD(IconRoleSprite, Id, Sprite, TextKey);
    };

    struct IconEmblemSprite {
        EmblemRarity rarity{};
        int rank = 0;
        Picture sprite;

        RECORD(IconEmblemSprite, rarity, rank, sprite);
    };

    struct IconLimitBreakSprite {
        bool reached = false;
        Picture sprite;

        RECORD(IconLimitBreakSprite, reached, sprite);
    };

    const IconRareSprite* GetRareSprites(Rarity rarity) const;
    Picture GetRareSprite(Rarity rarity) const;
    Picture GetRareMark(Rarity rarity) const;

    Picture GetElementSprite(Element element) const;
    Color GetElementColor(Element element) const;
    std::string GetElementImageFontFormat(Element element) const;
    std::string GetElementTxt(Element element) const;

    /// The element's name in its colour.
    std::string GetElementRichText(Element element) const;

    Picture GetRoleIcon(CharacterRole role) const;
    std::string GetRoleText(CharacterRole role) const;
    Picture GetEmblemIcon(EmblemRarity rarity, int rank) const;
    Picture GetLimitBreakSprite(bool reached) const;

private:
    const IconElementSprite* Find(Element element) const;

    std::vector<IconElementSprite> _elmSprites;
    std::vector<IconRareSprite> _rareSprites;
    std::vector<IconRoleSprite> _roleSprites;
    std::vector<IconEmblemSprite> _emblemSprites;
    std::vector<IconLimitBreakSprite> _limitBreakSprites;
    mutable std::map<Element, std::string> _txtCache;
    mutable std::map<CharacterRole, std::string> _roleTxtCache;
};

} // namespace Tamsel
