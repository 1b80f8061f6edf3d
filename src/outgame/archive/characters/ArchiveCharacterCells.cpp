/*
 * Fills the cells of the character section and passes their taps on. Since a list reuses its
 * cells, each fill replaces the cell's one tap subscription with another that carries the new
 * data. The cell then sends that data on its own event, and the section or the profile decides
 * what it means.
 */
#include "outgame/archive/characters/ArchiveCharacterCells.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/items/UIItemIcon.h"

namespace Tamsel::Archive {

DESCRIBE(CharacterListToggle) {
    FIELDS(_type, _selected);
}

DESCRIBE(CharacterListToggleGroup) {}

DESCRIBE(ArchiveCharacterIconUI) {
    FIELDS(_charaIcon, _tapArea);
}

DESCRIBE(ArchiveSpecialIllustIconUI) {
    FIELDS(_itemIcon, _tapArea);
}

void CharacterListToggle::OnUpdateUI() {
    if (_selected) {
        _selected->SetActive(IsOn());
    }
}

void ArchiveCharacterIconUI::OnUpdate(const ArchiveCharacterData& data) {
    // The list knows no level, so it shows none rather than a level of 0.
    _charaIcon->SetSprite(data._charaId, data._dressId, data._rarity, std::nullopt, true);
    // Without this, a cell filled with character 5 and then with 9 would send both on one tap.
    _tap.Dispose();
    _tap = _tapArea->OnClick.Add(this, [this, data] { _tapAreaSubject(data); });
}

// Sends on the costume event, not the list's, and replaces a tap left by OnUpdate, so a cell plays
// one role at a time.
void ArchiveCharacterIconUI::SetSimple(int charaId, uint8_t dressId, Rarity rarity) {
    _charaIcon->SetSimple(charaId, dressId, rarity, false);
    _tap.Dispose();
    _tap = _tapArea->OnClick.Add(this, [this, dressId] { _costumeTapSubject(dressId); });
}

void ArchiveCharacterIconUI::WhenDisabled() {
    _tap.Dispose();
}

void ArchiveSpecialIllustIconUI::OnUpdate(const ArchiveSpecialIllustDataPtr& data) {
    _itemIcon->SetItemID(ItemID(ItemCategory::CharacterIllust, data->_illustId));
    ItemIconDistributor::Apply();
    _tap.Dispose();
    _tap = _tapArea->OnClick.Add(this, [this, data] { _tapAreaSubject(data); });
}

void ArchiveSpecialIllustIconUI::WhenDisabled() {
    _tap.Dispose();
}

} // namespace Tamsel::Archive
