/*
 * Fills the player's data from the server, one chunk for each request. Load does the common work:
 * it empties what the chunk covers, takes the chunk's bit out of _updated, asks the endpoint, and
 * puts the bit back once the answer is in. The requests are started one after another and none is
 * waited for, so the chunks must not rely on the order in which they arrive.
 */
#include "api/records/CurrentQuestRecords.h"
#include "api/records/UserRecords.h"
#include "masterdata/EndPoint.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/Request.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {

// Returns without waiting for the answers. A caller that needs a chunk has to wait until its bit
// is set in _updated.
std::shared_ptr<UserData> UserData::MakeUserData() {
    const std::shared_ptr<UserData> data = LoadUserStatus();
    data->UpdatePCs();
    data->UpdateFollowcount();
    data->UpdateItems();
    data->UpdateGroupMachinas();
    data->UpdatePartys();
    data->UpdateCurrentQuest();
    return data;
}

std::shared_ptr<UserData> UserData::LoadUserStatus() {
    const auto data = std::make_shared<UserData>();
    data->UpdateUserStatus();
    return data;
}

// An empty answer counts as answered, with nothing to apply.
template <class T, class Handler>
void UserData::Load(UserDataChank chunk, const char* path, const Action<>& clear, Handler apply) {
    const std::shared_ptr<INetworkManager> api = UserDataRequest::Api();
    // Checked before anything is cleared, so without a client the old data and its bit both stay.
    if (!api) {
        return;
    }
    // Chunks that pass an empty action keep their old values readable until the answer replaces
    // them.
    clear();
    // With a chunk of value 4, an _updated of 5 becomes 1 here and 5 again when the answer is
    // handled.
    _updated &= ~static_cast<int>(chunk);
    api->GetData<T>(path, Bind(this, [this, chunk, apply](Answer<T> answer) {
                        // A scalar answer is the value itself and has no null state, so a count of
                        // 0 is applied like any other. Other types come as a pointer that may be
                        // null.
                        if constexpr (std::is_scalar_v<T>) {
                            apply(answer);
                        } else if (answer) {
                            apply(*answer);
                        }
                        // Set for a null answer too. For a chunk that was cleared, the bit can
                        // therefore stand beside empty containers.
                        _updated |= static_cast<int>(chunk);
                    }));
}

void UserData::UpdateUserStatus() {
    Load<UserStatusResponse>(UserDataChank::Status, EndPoint::GetUserStatus, {}, [this](const auto& status) {
        UserId = static_cast<int>(status.TamselUserId);
        Friendcode = status.Friendcode;
        UserName = status.Name;
        UserComment = status.UserComment;
        EquipItemLimit = status.EquipItemLimit;
        FollowerNum = status.FollowerNum;
        UserLevel = status.UserLevel;
        UserExp = status.UserExp;
    });
}

// One request covers all four containers, so they are emptied together and lookups find nothing
// until the answer is applied.
void UserData::UpdatePCs() {
    const auto clear = [this] {
        _pcHaves.Clear();
        _equipHaves.Clear();
        _dressHaves.Clear();
        _proficiencys.Clear();
    };
    Load<UpdatePCsResponse>(UserDataChank::Chara_Equip, EndPoint::GetCharaAndEquip, clear,
                            [this](const auto& owned) { owned.Apply(*this); });
}

void UserData::UpdateFollowcount() {
    Load<int>(UserDataChank::Follow, EndPoint::GetFollowCount, {}, [this](int count) { FollowNum = count; });
}

// Items and emblems arrive in one list. Clearing both first keeps an entry that the new list lacks
// from lingering.
void UserData::UpdateItems() {
    const auto clear = [this] {
        _itemHaves.Clear();
        _emblemHaves.Clear();
    };
    Load<UserItemDataListResponse>(UserDataChank::Items, EndPoint::GetUserItemData, clear,
                                   [this](const auto& list) { StoreItemsAndEmblems(list.Items); });
}

void UserData::UpdateGroupMachinas() {
    Load<OwnedList<UserGroupMachina>>(
        UserDataChank::Machina, EndPoint::GetUserGroupMachina, [this] { _machinasList.Clear(); },
        [this](const auto& machinas) { _machinasList.SetAll(machinas); });
}

// Only the list is emptied; PartyLimit keeps its old value until an answer brings a new one.
void UserData::UpdatePartys() {
    Load<UserPartyResponse>(
        UserDataChank::Party, EndPoint::GetPartyData, [this] { _partyList.Clear(); },
        [this](const auto& parties) {
            PartyLimit = parties.PartyLimit;
            _partyList.Set(parties.Partys);
        });
}

void UserData::UpdateCurrentQuest() {
    // The handler sees the answer by const reference, so the quest is copied into a record of its
    // own. The old quest stays in place while the request runs and after a null answer.
    Load<UserCurrentQuestDataResponse>(
        UserDataChank::CurrentQuest, EndPoint::GetCurrentQuest, {},
        [this](const auto& quest) { _currentQuest = std::make_shared<UserCurrentQuestDataResponse>(quest); });
}

} // namespace Tamsel
