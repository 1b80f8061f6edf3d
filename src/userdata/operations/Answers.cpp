/*
 * Writes the server's answers into the player's store and then brings the models built on it up to
 * date. The Apply() methods that touch models store the character and equipment records first, so
 * that the models meet the new ones. Lists that may be absent go through Entries() for their
 * content, while their mere presence tells UpdateModels() what to reset.
 */
#include "userdata/operations/Answers.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/item/ItemsMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/PossessorEquipment.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {

namespace {

// An absent list reads as an empty one, so callers can loop without a check. The static keeps the
// returned reference valid.
template <class T> const OwnedList<T>& Entries(const DeliveredList<T>& list) {
    static const OwnedList<T> none;
    return list ? *list : none;
}

void RefreshAllModels() {
    PossessorEquipment::Instance().Refresh();
    PossessorCharacter::Instance().Refresh();
}

/// Which kinds of possession an answer has delivered.
struct Delivery {
    bool characters = false;
    bool equipment = false;
    bool dresses = false;
};

// A delivered kind is reset, and one that only depends on it is refreshed. With characters alone,
// equipment is refreshed and characters are reset; with equipment alone, characters are left as
// they are; with dresses alone, only characters are refreshed. An empty but present list counts as
// delivered.
void UpdateModels(Delivery delivered) {
    if (delivered.equipment) {
        PossessorEquipment::Instance().Reset();
    } else if (delivered.characters) {
        // Its models must let go of wearers that are about to be replaced.
        PossessorEquipment::Instance().Refresh();
    }
    if (delivered.characters) {
        PossessorCharacter::Instance().Reset();
    } else if (delivered.dresses) {
        PossessorCharacter::Instance().Refresh();
    }
}

Row<DressItemMaster> DressItemOf(const UserDress& dress) {
    return FirstRow(MasterManager::Current().ItemsItem->DressItemMaster, [&](const DressItemMaster& row) {
        return row.CharaId == dress.CharacterId && row.DressId == dress.DressId;
    });
}

} // namespace

// Calls neither UpdateModels() nor RefreshAllModels(), unlike the other Apply() methods here, so
// models are left to the caller.
void UserData::UpdatePCsResponse::Apply(UserData& owner) const {
    owner.FavoriteCharacterId = FavoriteCharacterId;
    owner.SupportCharacterId = SupportCharacterId;
    owner._pcHaves.SetAll(PCs);
    owner._equipHaves.SetAll(Equips);
    owner._dressHaves.Set(Dresses);
    for (const ProficiencyResponse& entry : Proficiencys) {
        owner._proficiencys.Set(entry.CharacterId, entry.Proficiency);
    }
}

void UserData::SetEquipPresponse::Apply(UserData& owner) const {
    for (const PCEquipData& entry : PCEquips) {
        if (const auto character = owner._pcHaves[entry.CharaID]) {
            // Without Equips the character gets a new, default slot set, so what it wore before
            // does not linger.
            character->EquipSlot = std::make_shared<EquipSlot>(entry.Equips ? *entry.Equips : EquipSlotDatas());
        }
    }
    // The wearer is noted on the equipment as well as in the character's slots. Models are
    // refreshed only after both sides agree. Ids that the store does not know are skipped.
    for (const EquipItemChange& entry : EquipDatas) {
        if (const auto equipment = owner._equipHaves[entry.UniqueID]) {
            equipment->EquipedCharaID = entry.CharaID;
        }
    }
    RefreshAllModels();
}

void UserData::EnhanceEquipPresponse::Apply(UserData& owner) const {
    owner._equipHaves.Set(EquipItem);
    owner._itemHaves.SetAll(Items);
    RefreshAllModels();
}

void UserData::UserGiftOpenResponse::Apply(UserData& owner) const {
    owner._itemHaves.SetAll(UpdatedItems);
    owner._pcHaves.SetAll(Entries(PCAdd));
    owner._equipHaves.SetAll(Entries(Equips));
    owner._machinasList.SetAll(GroupMachinas);
    owner._dressHaves.AddAll(Entries(Dresses));
    UpdateModels({.characters = PCAdd.has_value(), .equipment = Equips.has_value(), .dresses = Dresses.has_value()});
}

void UserData::UserGachaResponse::Apply(UserData& owner) const {
    owner._pcHaves.SetAll(Entries(PCAdd));
    owner._equipHaves.SetAll(Entries(EquipAdd));
    UpdateModels({.characters = PCAdd.has_value(), .equipment = EquipAdd.has_value()});
    owner._itemHaves.SetAll(Items);
    owner._dressHaves.AddAll(Dresses);
}

void UserData::UserShopBuyResponse::Apply(UserData& owner) {
    for (UserItemDataResponse& item : Items) {
        // Num arrives as the new total and leaves as the gain: with 5 in store and 8 in the answer
        // it becomes 3. Apply an answer only once, since a second pass would store that 3 as the
        // total.
        item.Num = owner._itemHaves.Set(item.ItemID.Category(), item.ItemID.ID(), item.Num);
        if (item.ItemID.Category() == ItemCategory::Extension) {
            // The limit is taken over only when an extension is among the items; otherwise the
            // field may just hold its default 0 and would wipe out the real limit.
            owner.EquipItemLimit = EquipItemLimit;
        }
    }
    owner._pcHaves.SetAll(Entries(PCs));
    owner._equipHaves.SetAll(Entries(Equips));
    owner._machinasList.SetAll(GroupMachinas);
    owner._dressHaves.AddAll(Entries(Dresses));
    UpdateModels({.characters = PCs.has_value(), .equipment = Equips.has_value(), .dresses = Dresses.has_value()});
}

std::vector<UserItemDataResponse> UserData::UserShopBuyResponse::AllItems() const {
    std::vector<UserItemDataResponse> goods;
    const auto add = [&](const ItemID& item, int count) {
        // The pointer into `goods` is used at once, before a later push_back could move the
        // entries. Two pieces with the same EquipID thus end as one entry with Num 2.
        if (UserItemDataResponse* listed = FindFirst(goods, &UserItemDataResponse::ItemID, item)) {
            listed->Num += count;
        } else {
            goods.push_back({item, count});
        }
    };
    for (const auto& dress : Entries(Dresses)) {
        // A dress is listed under its DressItemId from the master data, not its DressId, and is
        // left out if no row matches.
        if (const Row<DressItemMaster> row = dress ? DressItemOf(*dress) : nullptr) {
            add({ItemCategory::Dress, row->DressItemId}, 1);
        }
    }
    for (const auto& equipment : Entries(Equips)) {
        if (equipment) {
            add(ItemID::Equipment(equipment->EquipID), 1);
        }
    }
    for (const auto& machina : GroupMachinas) {
        if (machina) {
            add({ItemCategory::GroupMachina, machina->MachinaID}, 1);
        }
    }
    for (const UserItemDataResponse& item : Buys) {
        add(item.ItemID, item.Num);
    }
    return goods;
}

void UserData::EnhanceAbilityPresponse::Apply(UserData& owner) const {
    // An unknown character is passed over, but the remaining items are still stored.
    if (const auto character = owner._pcHaves[CharaId]) {
        character->OverrideAbility(Ability);
    }
    owner._itemHaves.SetAll(Items);
    RefreshAllModels();
}

void UserData::PCTreeNodeOpenPresponse::Apply(UserData& owner) const {
    owner._pcHaves.Set(PCData);
    owner._itemHaves.SetAll(Items);
    owner._dressHaves.AddAll(Dresses);
    PossessorCharacter::Instance().Refresh();
}

void UserData::UserStanceLevelUpResponse::Apply(UserData& owner) const {
    owner._pcHaves.Set(PCData);
    owner._itemHaves.SetAll(Items);
    PossessorCharacter::Instance().Refresh();
}

// Changing stance can also take equipment off, so both kinds of model are refreshed, not just the
// characters.
void UserData::CharacterStanceChangeResponseWrapper::Apply(UserData& owner) const {
    owner._pcHaves.Set(PCData);
    owner._equipHaves.Set(EquipItem);
    RefreshAllModels();
}

void UserMultiResultResponse::Refine(Describer<UserMultiResultResponse>& type) {
    // The name that the server's own record gives this list.
    type["UserEquipItem"].aliases = {"NewEquipments"};
}

} // namespace Tamsel
