/*
 * Builds a throwaway first-level character from the master tables and shows it in the status
 * window, once at the start and again for each NextCharacter call. The index only grows, and Show
 * wraps it to the table's size.
 */
#include "outgame/characters/detail/gallery/StatusOverlayGallery.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/table/RowSearch.h"
#include "outgame/characters/status/window/PCDetailWindow.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {

DESCRIBE(StatusOverlayGallery) {
    FIELDS(_window);
    METHODS(NextCharacter);
}

void StatusOverlayGallery::WhenStarted() {
    Show();
}

void StatusOverlayGallery::NextCharacter() {
    ++_index;
    Show();
}

void StatusOverlayGallery::Show() {
    const auto& characters = MasterManager::Current().PCItem->PlayerCharacterMaster;
    if (characters.empty()) {
        return;
    }
    // With 3 characters, index 4 shows the second one. The empty table has to be ruled out first,
    // as the remainder would divide by zero.
    const auto& master = characters[static_cast<size_t>(_index) % characters.size()];
    // Another player's character at its first level, as the tables make it.
    auto character = std::make_shared<UserCharacter>();
    character->CharaID = master->Id;
    character->Level = 1;
    character->Rarity = master->Rarity;
    character->Hp = master->Hp;
    character->Atk = master->Attack;
    character->Def = master->Defance;
    character->Heal = master->Heal;
    character->CriticalRatio = master->CriticalRatio;
    character->CriticalScale = master->CriticalScale;
    const auto tables = MasterManager::Current().PCItem;
    // Without a row for this rarity, Limitlevel keeps its default.
    if (const auto cap = FirstRow(tables->LimitLevel(), &PlayerCharacterLimitLevelMaster::Rarity, master->Rarity)) {
        character->Limitlevel = static_cast<uint8_t>(cap->LimitLevel);
    }
    for (const auto& reach : RowsWhere(tables->ReachRarity(), &PCReachRarityMaster::Id, master->Id)) {
        // A character of rarity 4 gets the abilities of its rows up to rarity 4, each at level 1;
        // rows with ability id 0 add none.
        if (reach->AbilityId != 0 && reach->Rarity <= master->Rarity) {
            character->HasAbilitys.push_back(std::make_shared<HasAbilityInfo>(HasAbilityInfo{reach->AbilityId, 1}));
        }
    }
    // The window may still show the previous character, so it is closed before it is filled anew.
    _window->Close();
    _window->Init(StatusUICharaParamPack::Create(character, /*naked=*/true));
    _window->Open();
    ItemIconDistributor::Apply();
}

} // namespace Tamsel
