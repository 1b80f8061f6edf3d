/*
 * Updates the player's name, comment, emblem read marks and item counts. These operations call the
 * API client directly instead of going through Send, so they finish once the request is handed
 * over and the answer is handled later. Whoever needs the result must use the callback, not the
 * end of the routine. Without a client nothing is sent and no callback runs.
 */
#include "api/records/OwnedItemRecords.h"
#include "api/records/UserRecords.h"
#include "masterdata/EndPoint.h"
#include "masterdata/MasterManager.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "userdata/UserData.h"
#include "userdata/operations/Request.h"

namespace Tamsel {

using UserDataRequest::Api;
using UserDataRequest::GraceFrame;

namespace {

/// Tells a missing list, which keeps the counts, from an empty one, which clears them.
struct ItemListAnswer {
    std::optional<std::vector<UserItemDataResponse>> Items;

    RECORD(ItemListAnswer, Items);
};

} // namespace

Routine UserData::UpdateUserProfile(UserProfileRequest request) {
    co_await GraceFrame();
    if (const auto api = Api()) {
        api->UpdateUserProfile(request, Bind(this, [this](std::shared_ptr<UserProfileResponse> profile) {
                                   // Both texts are taken from the answer, so the store shows what
                                   // the server kept. A null answer leaves them unchanged, and the
                                   // caller is not told.
                                   if (profile) {
                                       UserName = profile->PlayerName;
                                       UserComment = profile->ProfileComment;
                                   }
                               }));
    }
}

Routine UserData::UpdateUserName(std::string name, Action<> onSucceeded, Action<> onFailed) {
    co_await GraceFrame();
    if (const auto api = Api()) {
        api->UpdateUserName({name}, Bind(this, [this, onSucceeded, onFailed](std::shared_ptr<std::string> stored) {
                                if (!stored) {
                                    onFailed();
                                    return;
                                }
                                // The name is set before onSucceeded, so a view that redraws in
                                // the callback reads the new one.
                                UserName = *stored;
                                onSucceeded();
                            }));
    }
}

Routine UserData::UpdateEmblemData(ItemCategory category, EmblemRarity rarity, Action<> OnResponse) {
    co_await GraceFrame();
    if (const auto api = Api()) {
        api->UpdateUserItemRead(category, rarity, Bind(this, [this, rarity, OnResponse](bool) {
                                    // The master data is looked up when the answer arrives, not
                                    // when the request is sent.
                                    const auto items = MasterManager::Current().ItemsItem;
                                    for (const std::shared_ptr<ItemID>& emblem : _emblemHaves.GetDatas()) {
                                        // An owned emblem does not carry its rarity, so that comes
                                        // from its master row. Emblems without a row are skipped.
                                        // The entries are shared pointers, so SetRead changes the
                                        // stored emblem itself.
                                        if (const auto row = RowAt(items->Emblems, emblem->ID());
                                            row && row->Rarity == rarity) {
                                            emblem->SetRead(true);
                                        }
                                    }
                                    OnResponse();
                                }));
    }
}

// Unlike UpdateItems, this clears only when the new list is at hand, so the counts stay readable
// during the request. It touches neither the emblems nor _updated. onResult runs after any answer,
// even one without a list.
void UserData::UpdateItemList(Action<> onResult) {
    const auto replaceCounts = [this, onResult](std::shared_ptr<ItemListAnswer> list) {
        if (list && list->Items) {
            _itemHaves.Clear();
            _itemHaves.SetAll(*list->Items);
        }
        onResult();
    };
    if (const auto api = Api()) {
        api->GetData<ItemListAnswer>(EndPoint::GetUserItemData, Bind(this, replaceCounts));
    }
}

} // namespace Tamsel
