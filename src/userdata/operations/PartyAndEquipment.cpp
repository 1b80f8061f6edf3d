/*
 * Changes parties and equipment and sells what the player owns. Each operation packs its arguments
 * into a request, passes it to Send and writes the answer into the containers. Where the possessor
 * models are brought up to date here, that happens after the containers are written and before the
 * caller's callback, so the callback sees both in their new state. The two sales go one step
 * further and show their dialogs once Send has ended.
 */
#include "api/records/PartyRecords.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/text/MainTexts.h"
#include "userdata/TutorialManager.h"
#include "userdata/UserDataServices.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "userdata/operations/Answers.h"
#include "userdata/operations/Request.h"

namespace Tamsel {

using UserDataRequest::Send;

namespace {

// The dialogs come one after the other: the gift box message waits until the first dialog has
// ended.
Routine ShowSaleResult(bool giftBoxSent) {
    co_await UserDataServices::ShowDialogOK(MainTexts::GetCommonTxt("SellResultTitle"),
                                            MainTexts::GetCommonTxt("SellMessage"));
    if (giftBoxSent) {
        co_await UserDataServices::ShowDialogOK({}, MainTexts::GetCommonTxt("SendedGiftBox"));
    }
}

} // namespace

Routine UserData::ChangePartyMember(int party, int index, int charaId) {
    // Party and index are narrowed to 8 bits and have to lie in 0 to 255; 256 would be sent as 0.
    // The last field is true as long as the party tutorial has not ended.
    const PartyMemberChangeRequest request{static_cast<uint8_t>(party), static_cast<uint8_t>(index), charaId,
                                           !TutorialManager::Instance()->IsEnd(TutorialId::Party)};
    co_await Send<UserParty>(
        [request](INetworkManager& api, auto reply) { api.ChangePartyMember<UserParty>(request, reply); },
        [this, party](auto answer) {
            if (Answered(answer)) {
                // Stored under the party number that was asked for, whereas ChangePartyMachina
                // goes by the PartyIndex in the answer.
                _partyList.Set(party, answer);
                TutorialManager::Instance()->Clear(TutorialId::Party);
            }
        });
}

Routine UserData::ChangePartyMachina(int party, int machinaId) {
    const PartyMachinaChangeRequest request{static_cast<uint8_t>(party), machinaId};
    co_await Send<UserPartyResponse>(
        [request](INetworkManager& api, auto reply) { api.ChangePartyMachina<UserPartyResponse>(request, reply); },
        [this](auto answer) {
            if (!Answered(answer)) {
                return;
            }
            // The answer can hold several parties. Each replaces the one at its own PartyIndex,
            // null entries are skipped, and parties not listed stay as they are. With {null, party
            // 2} only party 2 changes.
            for (const std::shared_ptr<UserParty>& changed : answer->Partys) {
                if (changed) {
                    _partyList.Set(changed->PartyIndex, changed);
                }
            }
        });
}

Routine UserData::ChangeEquip(int charaId, uint8_t slot, int64_t equip) {
    const EquipChangeRequest request{charaId, slot, equip};
    co_await Send<SetEquipPresponse>(
        [request](INetworkManager& api, auto reply) { api.ChangeEquipItem<SetEquipPresponse>(request, reply); },
        [this](auto answer) {
            if (Answered(answer)) {
                answer->Apply(*this);
            }
        });
}

// The callback runs with or without an answer, and gets false when the answer is null.
Routine UserData::EnhanceEquip(int64_t equip, uint8_t newLevel, Action<bool> callback) {
    const EquipEnhanceRequest request{equip, newLevel};
    co_await Send<EnhanceEquipPresponse>(
        [request](INetworkManager& api, auto reply) { api.EquipLevelup<EnhanceEquipPresponse>(request, reply); },
        [this, callback](auto answer) {
            if (Answered(answer)) {
                answer->Apply(*this);
            }
            // Called after Apply, so the caller can read the new level from the store.
            callback(answer != nullptr);
        });
}

// Uses the answer type of EnhanceEquip, but has no callback: a failure shows only in that the
// equipment is unchanged.
Routine UserData::BreakLimitEquip(int64_t equip) {
    const EquipLimitBreakRequest request{equip};
    co_await Send<EnhanceEquipPresponse>(
        [request](INetworkManager& api, auto reply) { api.EquipLimitBreak<EnhanceEquipPresponse>(request, reply); },
        [this](auto answer) {
            if (Answered(answer)) {
                answer->Apply(*this);
            }
        });
}

Routine UserData::LockEquip(int64_t equipUniqueId, Action<bool> callback) {
    co_await Send<UserEquipItem>(
        [equipUniqueId](INetworkManager& api, auto reply) {
            // Only the id is sent, not the wanted lock state. The state to show is the one in the
            // record that comes back.
            api.EquipSaleSetting<UserEquipItem>(equipUniqueId, reply);
        },
        [this, callback](auto answer) {
            if (Answered(answer)) {
                _equipHaves.Set(answer);
                // The piece is replaced but the set of owned pieces stays the same, so the models
                // are refreshed; SellEquip, which removes pieces, resets the equipment model.
                PossessorEquipment::Instance().Refresh();
                PossessorCharacter::Instance().Refresh();
            }
            callback(answer != nullptr);
        });
}

void UserData::StoreProceeds(const std::vector<ItemGetResponse>& proceeds) {
    for (const ItemGetResponse& item : proceeds) {
        // An item is stored by category and id together, so an entry without a category has no
        // place to go and is passed over.
        if (item.ItemID.Category() != ItemCategory::None) {
            _itemHaves.Set(item.ItemID.Category(), item.ItemID.ID(), item.Num);
        }
    }
}

Routine UserData::SellEquip(std::vector<int64_t> uniqueIDs, OnResult<EquipItemSellResponse> callback) {
    const EquipItemSellRequest request{std::move(uniqueIDs)};
    // Carries the answer out of the handler, since the dialogs are awaited after Send. It stays
    // null if Send ends without a request.
    const Cell<std::shared_ptr<EquipItemSellResponse>> sale;
    co_await Send<EquipItemSellResponse>(
        [request](INetworkManager& api, auto reply) { api.SellEquipItem(request, reply); },
        [this, sale, callback](auto answer) {
            if (Answered(answer)) {
                StoreProceeds(answer->GotItems);
                // Goes by the ids in the answer, not those in the request. If 7, 8 and 9 were
                // offered and the answer names 7 and 9, piece 8 stays in the store.
                for (const int64_t sold : answer->UniqueIDs) {
                    _equipHaves.Remove(sold);
                }
                PossessorEquipment::Instance().Reset();
                PossessorCharacter::Instance().Refresh();
            }
            sale.Set(answer);
            // Runs before the dialogs, so the caller can update its view while the player still
            // reads the result.
            callback(answer);
        });
    if (*sale) {
        co_await ShowSaleResult((*sale)->GiftBoxSent);
    }
}

// Follows the steps of SellEquip, but no equipment changes hands, so the possessor models are left
// alone.
Routine UserData::SellItems(std::vector<ItemUserDto> items, OnResult<ItemSellResponse> callback) {
    const ItemSellRequest request{std::move(items)};
    const Cell<std::shared_ptr<ItemSellResponse>> sale;
    co_await Send<ItemSellResponse>(
        [request](INetworkManager& api, auto reply) { api.ItemSell<ItemSellResponse>(request, reply); },
        [this, sale, callback](auto answer) {
            if (Answered(answer)) {
                StoreProceeds(answer->GotItems);
            }
            sale.Set(answer);
            callback(answer);
        });
    if (*sale) {
        co_await ShowSaleResult((*sale)->GiftBoxSent);
    }
}

} // namespace Tamsel
