/*
 * Declares assets that map a key to a shared picture by going through a list in its stored order.
 * Three of them hold pictures directly and look them up through SpriteOf; the fourth holds a
 * number table for each category and so needs two steps. The order of entries matters, both for
 * duplicate keys and for GetFirst.
 */
#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

// Tables of pictures. A lookup takes the first entry that matches, and gives null when none does.

namespace Tamsel {

class ItemID;

/// Pictures by number.
class SpriteSetting : public Asset {
    DESCRIBED(SpriteSetting, Asset);

public:
    struct SpriteNode {
        int Key = 0;
        // The type is qualified because the member takes the same name within the struct.
        std::shared_ptr<const Engine::Sprite> Sprite;

        RECORD(SpriteNode, Key, Sprite);
    };

    std::shared_ptr<const Sprite> operator[](int key) const;
    std::shared_ptr<const Sprite> GetFirst() const;

private:
    std::vector<SpriteNode> _sprites;
};

/// Pictures by element.
class ElementSpriteSetting : public Asset {
    DESCRIBED(ElementSpriteSetting, Asset);

public:
    struct SpriteNode {
        Element Key{};
        std::shared_ptr<const Engine::Sprite> Sprite;

        RECORD(SpriteNode, Key, Sprite);
    };

    std::shared_ptr<const Sprite> operator[](Element key) const;
    std::shared_ptr<const Sprite> GetFirst() const;

private:
    std::vector<SpriteNode> _sprites;
};

/// Pictures by role.
class RoleIconSetting : public Asset {
    DESCRIBED(RoleIconSetting, Asset);

public:
    struct SpriteNode {
        CharacterRole Id{};
        std::shared_ptr<const Engine::Sprite> Sprite;
        // Takes no part in the lookups here.
        std::string TextKey;

        RECORD(SpriteNode, Id, Sprite, TextKey);
    };

    std::shared_ptr<const Sprite> operator[](CharacterRole id) const;
    std::shared_ptr<const Sprite> GetFirst() const;

private:
    std::vector<SpriteNode> _sprites;
};

/// Pictures by item.
class ItemIconSetting : public Asset {
    DESCRIBED(ItemIconSetting, Asset);

public:
    struct SpriteNode {
        ItemCategory Category{};
        // A whole number table, not a picture, so SpriteOf does not fit these entries.
        std::shared_ptr<const SpriteSetting> Sprite;

        RECORD(SpriteNode, Category, Sprite);
    };

    std::shared_ptr<const Sprite> operator[](const ItemID& item) const;

private:
    std::vector<SpriteNode> _sprites;
};

/// The picture of the first entry whose `member` is `key`.
template <class Entry, class Key>
std::shared_ptr<const Sprite> SpriteOf(const std::vector<Entry>& entries, Key Entry::* member, Key key) {
    // The member pointer serves as the projection, so one search covers keys named Key and Id.
    // With keys 3, 7, 7, a search for 7 gives the second entry's picture.
    const auto found = std::ranges::find(entries, key, member);
    return found == entries.end() ? nullptr : found->Sprite;
}

} // namespace Tamsel
