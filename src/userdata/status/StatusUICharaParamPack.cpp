/*
 * Binds a character's record, master row and worn equipment into one pack and answers the menus
 * from them. Both Set overloads first drop the stances and reset the slots; the master row is then
 * looked up and, for a record that isn't to be naked, BindEquipment fills the slots from the
 * current player's possessions. Sources given to AddInc stay through Set and Reload. Stance packs
 * are made on first request and kept until the next Set.
 */
#include "userdata/status/StatusUICharaParamPack.h"

#include "masterdata/MasterManager.h"
#include "masterdata/battle/DefineMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/UserPossessions.h"

#include <algorithm>

namespace Tamsel {

StatusUIStanceParamPack::StatusUIStanceParamPack(int characterId, std::shared_ptr<const StanceData> data)
    : _data(std::move(data)) {
    // The row must match both ids. The lambda reads _data because the parameter has already been
    // moved from; the data must not be null.
    _master = FirstRow(MasterManager::Current().PCItem->StanceMaster, [&](const StanceMaster& row) {
        return row.Id == characterId && row.StanceId == _data->StanceId;
    });
}

bool StatusUIStanceParamPack::IsSet() const {
    return _data->IsSet;
}

CharacterRole StatusUIStanceParamPack::SubRole() const {
    return _master ? _master->SubRole : CharacterRole::None;
}

int StatusUIStanceParamPack::CurrentLevel() const {
    return _data->CurrentLevel;
}

std::shared_ptr<StatusUICharaParamPack> StatusUICharaParamPack::Create(std::shared_ptr<UserCharacter> chara,
                                                                       bool naked) {
    const auto pack = std::make_shared<StatusUICharaParamPack>();
    pack->Set(std::move(chara), naked);
    return pack;
}

std::shared_ptr<StatusUICharaParamPack> StatusUICharaParamPack::Create(int charaId) {
    const auto pack = std::make_shared<StatusUICharaParamPack>();
    pack->Set(charaId);
    return pack;
}

void StatusUICharaParamPack::Set(std::shared_ptr<UserCharacter> chara, bool naked) {
    UserInfo = std::move(chara);
    _stances.reset();
    // Must come before BindEquipment, because SetSlotLimit can't raise a limit that an earlier
    // character lowered to 0.
    Slots.Reset();
    PcMaster = UserInfo ? MasterDataManager::Instance().PCMaster()[UserInfo->CharaID] : nullptr;
    if (UserInfo && !naked) {
        BindEquipment();
    }
}

void StatusUICharaParamPack::Set(int charaId) {
    // This also sets PcMaster to null, so the row has to be looked up after it.
    Set(nullptr, /*naked=*/true);
    PcMaster = MasterDataManager::Instance().PCMaster()[charaId];
    // Drops the slot entries, so GetEquips is empty from here on. IncStatus still holds the old
    // ones, but the call above has unbound them.
    Slots = {};
}

void StatusUICharaParamPack::BindEquipment() {
    Slots.SetSlotLimit(EquipSlot());
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    if (!player || !UserInfo->EquipSlot) {
        return;
    }
    // The count may exceed SlotCount: with 3, SetItem ignores slots 1 and 2. Binding can't move
    // this bound, since worn equipment adds 0 slots.
    for (int slot = 0; slot < EquipSlot(); ++slot) {
        Slots.SetItem(slot, player->HasEquips()[(*UserInfo->EquipSlot)[slot]]);
    }
}

void StatusUICharaParamPack::Reload(bool naked) {
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    // ID is read before Set replaces PcMaster. Without a current player the pack ends up empty.
    Set(player ? player->HasCharacters()[ID()] : nullptr, naked);
}

int StatusUICharaParamPack::ID() const {
    return PcMaster ? PcMaster->Id : NoID;
}

std::string StatusUICharaParamPack::Name() const {
    return PcMaster ? PcMaster->FullName : NoName;
}

int StatusUICharaParamPack::Tap() const {
    return PcMaster ? PcMaster->TapCount + IncStatus.Tap() : 0;
}

Rarity StatusUICharaParamPack::Rar() const {
    return UserInfo ? UserInfo->Rarity : Rarity::R;
}

Tamsel::Element StatusUICharaParamPack::Element() const {
    return PcMaster ? PcMaster->Element : Tamsel::Element::None;
}

CharacterRole StatusUICharaParamPack::Role() const {
    return PcMaster ? PcMaster->MainRole : CharacterRole::None;
}

int StatusUICharaParamPack::Proficiency() const {
    const std::shared_ptr<UserPossessions> player = UserPossessions::Current();
    return player ? player->HasProficiencys()[ID()] : 0;
}

int StatusUICharaParamPack::SkillId() const {
    return MasterDataManager::Instance().PCMaster().GetSkillId(ID(), UserInfo ? UserInfo->Level : 1);
}

int StatusUICharaParamPack::AbilityNum() const {
    // Counts the master row's ability as one, id 0 included, however many abilities the record
    // lists for DoAbilityID.
    return PcMaster ? (PcMaster->AbilityId >= 0 ? 1 : 0) + Slots.AbilityNum() : 0;
}

void StatusUICharaParamPack::DoAbilityID(const AbilityVisitor& func) const {
    if (!UserInfo) {
        return;
    }
    for (const auto& ability : UserInfo->HasAbilitys) {
        if (ability) {
            func(ability->AbilityId, ability->Level, /*isCharacterAbility=*/true);
        }
    }
    Slots.DoAbilityID(func);
}

const StatusUICharaParamPack::StanceList& StatusUICharaParamPack::Stances() const {
    if (_stances) {
        return *_stances;
    }
    StanceList& packs = _stances.emplace();
    if (UserInfo) {
        for (const auto& data : UserInfo->Stances) {
            if (data) {
                packs.push_back(std::make_shared<StatusUIStanceParamPack>(ID(), data));
            }
        }
    }
    return packs;
}

std::shared_ptr<const StatusUIStanceParamPack> StatusUICharaParamPack::CurrentStance() const {
    // Stances returns the same cached list on each call, so the result can be compared with its
    // end.
    const auto found = std::ranges::find_if(Stances(), &StatusUIStanceParamPack::IsSet);
    return found == Stances().end() ? nullptr : *found;
}

int StatusUICharaParamPack::Combat() const {
    return MasterManager::Current().DefineMasterItems->TotalCombatCalculator.CalcTotalCombat(*this, /*own=*/false);
}

} // namespace Tamsel
