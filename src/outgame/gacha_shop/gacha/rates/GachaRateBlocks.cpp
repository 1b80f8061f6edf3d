/*
 * Fills the rows, titles and captions of the rate tables. Rarity and element can each appear as
 * text or as a mark: a row's SetText turns the text on and sets the marks to None, while SetInfo
 * turns the text on only where the value is None. Both setters write the same fields, so a row can
 * change between heading and entry; the pick-up mark is outside this and keeps its state.
 */
#include "outgame/gacha_shop/gacha/rates/GachaRateBlocks.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/enums/CharacterTraits.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::Gacha {

namespace {
// Stand in as text where a row's rarity or element is None and there is no mark to show.
constexpr char ItemRarity[] = "アイテム";
constexpr char NoElement[] = "-";
} // namespace

DESCRIBE(GachaRarityDetailUI) {
    FIELDS(_rarity, _rarityCtrl, _probability);
}
DESCRIBE(GachaProbabilityDetailUI) {
    FIELDS(_rarity, _rarityCtrl, _name, _attribute, _attributeCtrl, _roleCtrl, _probability, _pickUp);
}
DESCRIBE(GachaCaptionDetailUI) {
    FIELDS(_caption);
}
DESCRIBE(GachaRarityProbabilityArea) {
    FIELDS(_probabilityText, _detailPrefab, _detailAnchor);
}
DESCRIBE(GachaProbabilityArea) {
    FIELDS(_probabilityText, _detailPrefab, _detailAnchor);
}
DESCRIBE(GachaCaptionArea) {
    FIELDS(_detailPrefab, _captionDetailAnchor);
}

void GachaRarityDetailUI::SetText(std::string_view rarity, std::string_view probability) {
    _rarity->Owner().SetActive(true);
    _rarity->SetText(rarity);
    _rarityCtrl.SetRarity(Rarity::None);
    _probability->SetText(probability);
}

void GachaRarityDetailUI::SetInfo(Rarity rarity, std::string_view probability) {
    // Text and mark exclude each other: Rarity::None shows the item text, and with another rarity
    // the text's node is off, so writing the text below has no visible effect.
    _rarity->Owner().SetActive(rarity == Rarity::None);
    _rarity->SetText(ItemRarity);
    _rarityCtrl.SetRarity(rarity);
    _probability->SetText(probability);
}

void GachaProbabilityDetailUI::SetText(std::string_view rarity, std::string_view name, std::string_view attribute,
                                       std::string_view probability) {
    _rarity->Owner().SetActive(true);
    _attribute->Owner().SetActive(true);
    _rarityCtrl.SetRarity(Rarity::None);
    _attributeCtrl.SetElement(Element::None);
    _roleCtrl.SetRole(CharacterRole::None);
    _rarity->SetText(rarity);
    _name->SetText(name);
    _attribute->SetText(attribute);
    _probability->SetText(probability);
}

void GachaProbabilityDetailUI::SetInfo(Rarity rarity, std::string_view name, Element attribute, CharacterRole role,
                                       std::string_view probability) {
    _name->SetText(name);
    _probability->SetText(probability);
    _rarity->Owner().SetActive(rarity == Rarity::None);
    _rarity->SetText(ItemRarity);
    _rarityCtrl.SetRarity(rarity);
    _attribute->Owner().SetActive(attribute == Element::None);
    _attribute->SetText(NoElement);
    _attributeCtrl.SetElement(attribute);
    _roleCtrl.SetRole(role);
}

// Only turns the mark on; neither SetText nor SetInfo turns it off again.
void GachaProbabilityDetailUI::SetPickUp() {
    _pickUp->SetActive(true);
}

// The caption goes through ReplaceNewLine first, unlike the titles below, which are set as given.
void GachaCaptionDetailUI::SetCaption(std::string_view text) {
    _caption->SetText(StringEx::ReplaceNewLine(text));
}

void GachaRarityProbabilityArea::SetText(std::string_view text) {
    _probabilityText->SetText(text);
}

void GachaProbabilityArea::SetText(std::string_view text) {
    _probabilityText->SetText(text);
}

} // namespace Tamsel::Gacha
