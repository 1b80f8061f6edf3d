/*
 * Gives access to the current player's store: its item counts, gems, kept choices and next quest.
 * The narrower Current functions return the same object as UserData::Current under a base type, so
 * a change made through one is seen through the others. Gems are entries of the item table
 * _itemHaves, while the kept choices live in _keeps, which is written to and read from JSON as a
 * whole.
 */
#include "userdata/UserData.h"

#include "api/records/CurrentQuestRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "engine/codec/Json.h"
#include "framework/FrameworkServices.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/SkillTreeNodeData.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "userdata/UserDataServices.h"

#include <algorithm>

namespace Tamsel {

std::shared_ptr<UserData> UserData::Current() {
    // The services are asked for the store only while they are available.
    return FrameworkServices::Available() ? UserDataServices::UserData() : nullptr;
}

std::shared_ptr<UserStatus> UserStatus::Current() {
    return UserData::Current();
}

std::shared_ptr<UserKeptChoices> UserKeptChoices::Current() {
    return UserData::Current();
}

std::shared_ptr<UserPossessions> UserPossessions::Current() {
    return UserData::Current();
}

namespace {

// The skill trees' prices count what the player holds.
const bool stockGiven = (SkillTreeNodeData::NeedItemInfo::SetStock([](const ItemID& item) -> std::optional<int> {
                             // The function is registered during static initialisation, so it
                             // looks the player up at each call instead of capturing one.
                             const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
                             if (!player) {
                                 // No value says that there is no player, which a count of 0 would
                                 // hide.
                                 return std::nullopt;
                             }
                             // Whatever its kind, a gem is counted by Gem() and not by its own
                             // entry.
                             return item.Category() == ItemCategory::Gem ? player->Gem() : player->HasItems()[item];
                         }),
                         true);

} // namespace

Row<RefQuestMaster> UserData::NextQuest() const {
    return _currentQuest ? QuestMasterItemEx::MakeQuest(*_currentQuest) : nullptr;
}

int UserPossessions::ChargesGem() const {
    return _itemHaves[ItemID::Gem(GemCategory::Compensation)];
}

int UserPossessions::FreeGem() const {
    return _itemHaves[ItemID::Gem(GemCategory::Free)];
}

void UserPossessions::SetChargesGem(int count) {
    _itemHaves.Set(ItemCategory::Gem, static_cast<int>(GemCategory::Compensation), count);
}

void UserPossessions::SetFreeGem(int count) {
    _itemHaves.Set(ItemCategory::Gem, static_cast<int>(GemCategory::Free), count);
}

int UserData::GetHaveItemFacade(const ItemID& id) const {
    // An id that IsAllGem accepts gets the combined count; another gem id falls through to its own
    // entry in the item table.
    if (ItemIDEx::IsAllGem(id)) {
        return Gem();
    }
    return id.Category() == ItemCategory::Extension ? EquipItemLimit : _itemHaves[id];
}

std::string UserData::Cache() const {
    return Json::Write(_keeps, Json::Dialect::Plain);
}

void UserData::SetCache(std::string_view json) {
    try {
        Json::Overwrite(json, _keeps, Json::Dialect::Plain);
    } catch (const CodecError& error) {
        // A CodecError ends here as a warning, so damaged settings do not stop the caller.
        Log::Warning("The player's local settings are damaged and were ignored: {}", error.what());
    }
}

void UserData::SetSelectedParty(int index) {
    // With three parties, 0 to 2 are accepted, while -1 and 3 leave the old choice. An empty list
    // refuses every index, so the parties have to be stored before one can be selected.
    if (index >= 0 && index < _partyList.Count()) {
        _keeps.SelectedParty = index;
    }
}

bool UserKeptChoices::DispTutorialYet(const std::string& key) const {
    // True once the key has been added, not while its tutorial is still to be shown.
    return !key.empty() && std::ranges::find(_keeps.DispTutorials, key) != _keeps.DispTutorials.end();
}

void UserKeptChoices::AddDispTutorial(const std::string& key) {
    if (!DispTutorialYet(key)) {
        _keeps.DispTutorials.push_back(key);
    }
}

std::optional<UserCurrentQuestDataResponse> UserKeptChoices::GetEventDirectionProgress(int eventId) const {
    return _keeps.GetProgress(eventId);
}

void UserData::OnNetWorkFaild() {
    // Without the services there is nothing to show the error with, so it is dropped.
    if (FrameworkServices::Available()) {
        UserDataServices::ShowNetWorkError();
    }
}

void UserData::StoreItemsAndEmblems(const std::vector<UserItemDataResponse>& items) {
    _itemHaves.SetAll(items);
    for (const UserItemDataResponse& item : items) {
        // Emblems are entered twice: in the item table with everything else above, and in their
        // own table here.
        if (item.ItemID.Category() == ItemCategory::Emblem) {
            _emblemHaves.Set(item.ItemID);
        }
    }
}

} // namespace Tamsel
