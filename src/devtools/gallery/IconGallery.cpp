/*
 * Fills a page of icons from the master tables when it starts: a clickable icon for each player
 * character, a few room members, and the items apart from characters' symbols. Picking a character
 * updates the status plate and the portraits and keeps the id in _picked, from which ShowSkill and
 * ShowAbility find what to present. Listing the characters makes the first pick.
 */
#include "devtools/gallery/IconGallery.h"

#include "app/main/MainServices.h"
#include "devtools/gallery/GallerySamples.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/characters/status/UIPCDataPlate.h"
#include "ui/icons/characters/UICharaIcon.h"
#include "ui/icons/characters/UICharaIconManager.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/icons/items/UIItemIcon.h"
#include "ui/icons/items/UIItemListSimple.h"
#include "ui/models/Thumbnail.h"
#include "ui/skeleton/SimplePCSpineAnchor.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/records/OwnedRecords.h"

#include <array>

namespace Tamsel {
DESCRIBE(IconGallery) {
    FIELDS(_icons, _characters, _members, _items, _plate, _figure, _bustUp, _thumbnail);
    METHODS(ShowSkill, ShowAbility);
}

void IconGallery::WhenStarted() {
    ListCharacters();
    ListMembers();
    ListItems();
}

void IconGallery::ListMembers() {
    const std::array<std::pair<const char*, int>, 3> players = {{{"Wanderer", 12}, {"Moss", 31}, {"Kestrel", 7}}};
    const auto& characters = MasterManager::Current().PCItem->PlayerCharacterMaster;
    // The shorter of the slots and the table ends the loop, so a small table leaves the later
    // slots untouched.
    for (size_t place = 0; place < _members.size() && place < characters.size(); ++place) {
        _members[place]->SetCharacter(SampleCharacter(*characters[place]));
        _members[place]->SetMultiInformation(place == 0, players.at(place).first, players.at(place).second);
    }
}

void IconGallery::ListCharacters() {
    for (const auto& row : MasterManager::Current().PCItem->PlayerCharacterMaster) {
        const Ref<UICharaIconCtrl> holder = _icons->MakeCharaIcon(_characters);
        holder->SetCharacter(SampleCharacter(*row));
        // The id is captured by value, since the click comes long after the loop's row is gone.
        holder->Owner().GetOrAddComponent<Button>()->OnClick.Add(this, [this, id = row->Id] { Pick(id); });
        // Pick stores the id, so with ids other than 0 this runs for the first row only.
        if (_picked == 0) {
            Pick(row->Id);
        }
    }
}

void IconGallery::ListItems() {
    int count = 0;
    for (const auto& row : MasterManager::Current().ItemsItem->ItemMaster) {
        // The rows of characters' own symbols only lend their names; no one holds such an item.
        if (ItemIconDistributor::IsCharacterSymbol({row->CategoryId, row->ItemId})) {
            continue;
        }
        // The count rises only for items that are shown, so skipped rows leave no gap in the
        // numbers.
        _items->Add<UIItemIcon>(ItemID(row->CategoryId, row->ItemId))->SetNum(++count);
    }
    // Comes after the loop, when the list has all its icons.
    ItemIconDistributor::Apply();
}

void IconGallery::Pick(int charaId) {
    const CharacterPack pack = SampleCharacter(*MasterDataManager::Instance().PCMaster()[charaId]);
    // The exchange stores the new id and yields the old one. An old id of 0 means that the plate
    // has no character yet; any later pick, even of the same character, goes on as a comparison.
    if (std::exchange(_picked, charaId) != 0) {
        _plate->SetComparison(pack);
    } else {
        _plate->SetCharacter(pack);
    }
    ShowPortraits(charaId);
}

void IconGallery::ShowSkill() {
    // The row is looked up by _picked, so a character must have been picked before this is called.
    const int skill = MasterDataManager::Instance().PCMaster()[_picked]->SkillId;
    StartRoutine(MainServices::GorgeousRewardWnd()->RewardSkill("New skill", skill));
}

void IconGallery::ShowAbility() {
    const int ability = MasterDataManager::Instance().PCMaster()[_picked]->AbilityId;
    StartRoutine(MainServices::RewardWnd()->RewardAbility("New ability", ability, 1));
}

void IconGallery::ShowPortraits(int charaId) {
    _figure->Dispose();
    // The id changes between Dispose and Load, so the old figure is let go first and the load
    // finds the new id.
    _figure->CharaID = charaId;
    _figure->Load();
    _bustUp->Load(charaId, 0);
    _thumbnail->Set(
        std::make_shared<ThumbnailModel>(ThumbnailModel{.Master = PlayerCharacterMasterManager::GetDress(charaId, 0)}));
}

} // namespace Tamsel
