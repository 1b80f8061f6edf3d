/*
 * Looks up pictures, colours and texts in lists that content fills, one list for each kind of
 * trait. A getter searches its list by key and falls back to a neutral value when nothing matches.
 * Element and role names are the exception to plain lookup: they come from the language tables and
 * are kept in the two caches.
 */
#include "ui/icons/UIUtilIconSetting.h"

#include "engine/reflect/Describe.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/icons/SpriteSettings.h"
#include "masterdata/text/LangTextManager.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {
namespace {

/// An empty text is asked for again: the language tables may not have been loaded yet.
template <class Entry> std::string CachedName(std::string& cached, const Entry* entry) {
    // Once a text has been found it is kept, so a later change in the language tables does not
    // show here. Without an entry the result stays empty.
    if (cached.empty() && entry) {
        cached = LangTextManager::Text(TamselDefine::Element, entry->TextKey);
    }
    return cached;
}

} // namespace

// The qualified name is needed because the member Element hides the enum of the same name inside
// the struct.
UIUtilIconSetting::IconElementSprite::IconElementSprite() : Element(Tamsel::Element::None) {}

DESCRIBE(UIUtilIconSetting) {
    FIELDS(_elmSprites, _rareSprites, _roleSprites, _emblemSprites, _limitBreakSprites);
}

// The result points to an entry of this asset's own list, or is null, so it must not outlive the
// asset.
const UIUtilIconSetting::IconRareSprite* UIUtilIconSetting::GetRareSprites(Rarity rarity) const {
    return FindFirst(_rareSprites, &IconRareSprite::Rarity, rarity);
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetRareSprite(Rarity rarity) const {
    return SpriteOf(_rareSprites, &IconRareSprite::Rarity, rarity);
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetRareMark(Rarity rarity) const {
    const IconRareSprite* entry = GetRareSprites(rarity);
    return entry ? entry->Mark : nullptr;
}

const UIUtilIconSetting::IconElementSprite* UIUtilIconSetting::Find(Element element) const {
    return FindFirst(_elmSprites, &IconElementSprite::Element, element);
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetElementSprite(Element element) const {
    return SpriteOf(_elmSprites, &IconElementSprite::Element, element);
}

Color UIUtilIconSetting::GetElementColor(Element element) const {
    const IconElementSprite* entry = Find(element);
    // White is neutral for a tint: multiplied with it, a graphic keeps its own colours.
    return entry ? entry->Color : Color::White;
}

std::string UIUtilIconSetting::GetElementImageFontFormat(Element element) const {
    const IconElementSprite* entry = Find(element);
    return entry ? entry->ImageFontKey : "";
}

std::string UIUtilIconSetting::GetElementTxt(Element element) const {
    // Indexing the map adds an empty text on the first request, even for an element without an
    // entry. This is why the caches are mutable and why this const getter can write.
    return CachedName(_txtCache[element], Find(element));
}

std::string UIUtilIconSetting::GetElementRichText(Element element) const {
    const IconElementSprite* entry = Find(element);
    // The entry decides whether there is any markup. If the entry exists but its name is still
    // empty, the result is a pair of tags with nothing between them.
    return entry ? fmt::format("<color=#{}>{}</color>", entry->Color.ToHex(), GetElementTxt(element)) : "";
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetRoleIcon(CharacterRole role) const {
    return SpriteOf(_roleSprites, &IconRoleSprite::Id, role);
}

std::string UIUtilIconSetting::GetRoleText(CharacterRole role) const {
    return CachedName(_roleTxtCache[role], FindFirst(_roleSprites, &IconRoleSprite::Id, role));
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetEmblemIcon(EmblemRarity rarity, int rank) const {
    // Rarity and rank have to match together; there is no fallback to another rank of the same
    // rarity.
    const auto key = [](const IconEmblemSprite& entry) { return std::pair(entry.rarity, entry.rank); };
    const IconEmblemSprite* entry = FindFirst(_emblemSprites, key, std::pair(rarity, rank));
    return entry ? entry->sprite : nullptr;
}

UIUtilIconSetting::Picture UIUtilIconSetting::GetLimitBreakSprite(bool reached) const {
    // The list is keyed by a bool, so it needs one entry for true and one for false to cover both
    // states.
    const IconLimitBreakSprite* entry = FindFirst(_limitBreakSprites, &IconLimitBreakSprite::reached, reached);
    return entry ? entry->sprite : nullptr;
}

} // namespace Tamsel
