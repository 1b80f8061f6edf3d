/*
 * Finds pictures in the setting assets. The number, element and role tables share one search and
 * one way to take the first entry, differing only in the key member that they pass. The item table
 * goes through a number table chosen by category.
 */
#include "masterdata/icons/SpriteSettings.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemID.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {
namespace {

// Gives null for an empty table, as front() needs an entry.
template <class Entry> std::shared_ptr<const Sprite> FirstSprite(const std::vector<Entry>& entries) {
    return entries.empty() ? nullptr : entries.front().Sprite;
}

} // namespace

DESCRIBE(SpriteSetting) {
    FIELDS(_sprites);
}

std::shared_ptr<const Sprite> SpriteSetting::operator[](int key) const {
    return SpriteOf(_sprites, &SpriteNode::Key, key);
}

std::shared_ptr<const Sprite> SpriteSetting::GetFirst() const {
    return FirstSprite(_sprites);
}

DESCRIBE(ElementSpriteSetting) {
    FIELDS(_sprites);
}

std::shared_ptr<const Sprite> ElementSpriteSetting::operator[](Element key) const {
    return SpriteOf(_sprites, &SpriteNode::Key, key);
}

std::shared_ptr<const Sprite> ElementSpriteSetting::GetFirst() const {
    return FirstSprite(_sprites);
}

DESCRIBE(RoleIconSetting) {
    FIELDS(_sprites);
}

std::shared_ptr<const Sprite> RoleIconSetting::operator[](CharacterRole id) const {
    return SpriteOf(_sprites, &SpriteNode::Id, id);
}

std::shared_ptr<const Sprite> RoleIconSetting::GetFirst() const {
    return FirstSprite(_sprites);
}

DESCRIBE(ItemIconSetting) {
    FIELDS(_sprites);
}

std::shared_ptr<const Sprite> ItemIconSetting::operator[](const ItemID& item) const {
    const SpriteNode* category = FindFirst(_sprites, &SpriteNode::Category, item.Category());
    // The category picks a table and the id a picture in it: id 7 gives that table's entry with
    // key 7. Null means that either step found nothing.
    return category ? (*category->Sprite)[item.ID()] : nullptr;
}

} // namespace Tamsel
