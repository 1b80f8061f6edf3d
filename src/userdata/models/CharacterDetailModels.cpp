/*
 * Gives the character detail screens their figures from three sources: the player's own
 * possession, another player's lent record, and master data alone. Each model is made for one
 * character and works out costly parts on first use, keeping them in members that its const
 * methods fill. The player's own model must be refreshed after the character changes, or its kept
 * bonus and dresses stay as they were. The lent model takes stances, equipment and abilities from
 * the response it was built with, while the master model has neither stance nor equipment to
 * count.
 */
#include "userdata/models/CharacterDetailModels.h"

#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/battle/TotalCombat.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/dto/CharacterPartDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/table/RowSearch.h"
#include "userdata/UserData.h"
#include "userdata/models/CharacterCombat.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/models/StanceDetailModels.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::CharacterDetail {
namespace {

/// The equipment's bonus and, when a stance is set, the stance's share of the naked stats.
StatusModel AdditionOf(const IEquipment& equipment, const IStance* stance, const StatusModel& naked) {
    return equipment.Status() + (stance ? stance->GetAdditionStatus(naked) : StatusModel::zero);
}

// Null tells the stance model that the lent character has no record of this stance.
std::shared_ptr<StanceData> DataOf(const UserCharacter& character, int stanceId) {
    const auto found =
        std::ranges::find_if(character.Stances, [&](const auto& data) { return data && data->StanceId == stanceId; });
    return found == character.Stances.end() ? nullptr : *found;
}

} // namespace

// One of the player's own

CharacterDetailModel::CharacterDetailModel(int characterId) : _characterId(characterId), _profile(characterId) {
    // `Owned` throws when the player lacks the character, so this model cannot be built for one
    // that is not owned.
    for (const auto& stance : Owned().Stances()) {
        _stanceDetails.push_back(StanceDetailModelFactory::Create(stance));
    }
}

std::shared_ptr<PossessionCharacter> CharacterDetailModel::Possession() const {
    // Only a successful find is kept. After a miss the next call searches again, so a character
    // gained in the meantime is found.
    if (!_possession) {
        _possession = PossessorCharacter::Instance().Find(_characterId);
    }
    return _possession;
}

PossessionCharacter& CharacterDetailModel::Owned() const {
    const auto possession = Possession();
    if (!possession) {
        throw std::runtime_error(Format("the player does not own character {}", _characterId));
    }
    return *possession;
}

StatusModel CharacterDetailModel::AdditionStatus() const {
    // The sum of equipment bonus and stance share is kept until `RefreshData` clears it, so a
    // change of either shows only after that call.
    if (!_additionStatus) {
        const auto stance = CurrentStance();
        _additionStatus = AdditionOf(*Equipment(), stance.get(), NakedStatus());
    }
    return *_additionStatus;
}

std::optional<Dresses> CharacterDetailModel::HasDresses() const {
    // The optional tells "not looked up yet" from "none owned": an empty list is kept too and is
    // not searched for again.
    if (!_hasDresses) {
        Dresses dresses;
        for (const auto& dress : UserData::Current()->HasDresses().GetDatas()) {
            if (dress && dress->CharacterId == _characterId) {
                dresses.push_back(dress);
            }
        }
        // Sorting by id gives the list an order that does not depend on how the table stores its
        // entries.
        std::ranges::stable_sort(dresses, {}, &UserDress::DressId);
        _hasDresses = std::move(dresses);
    }
    return _hasDresses;
}

bool CharacterDetailModel::IsFavorite() const {
    return UserData::Current()->FavoriteCharacterId == _characterId;
}

bool CharacterDetailModel::IsSupporter() const {
    return UserData::Current()->SupportCharacterId == _characterId;
}

void CharacterDetailModel::RefreshData() {
    // The possession is refreshed before the stance details and the kept values are dropped, so
    // that what is built from it next sees the new data.
    Owned().RefreshData();
    for (const auto& detail : _stanceDetails) {
        // Only details of unlocked stances have something to refresh; the cast gives null for the
        // others, which are left alone.
        if (const auto unlocked = std::dynamic_pointer_cast<UnlockedStanceDetailModel>(detail)) {
            unlocked->Refresh();
        }
    }
    // Clearing is enough, as both values are worked out again at the next request.
    _hasDresses.reset();
    _additionStatus.reset();
}

Routine CharacterDetailModel::SetFavorite() {
    // The number passed to the callback is ignored; `IsFavorite` reads the choice from the
    // player's data at each call, so nothing has to be updated here.
    return UserData::Current()->SelectFavoriteCharacter(_characterId, [](int) {});
}

Routine CharacterDetailModel::SetSupporter() {
    return UserData::Current()->SelectSupportCharacter(_characterId, [](int) {});
}

// Another player's

SupportCharacterDetailModel::SupportCharacterDetailModel(const SupportUserCharacterResponse& response)
    : _character(response.Character ? response.Character
                                    : throw std::runtime_error("a support record without its character")),
      _equip(response.Equipments), _master(RowAt(MasterManager::Current().PCItem->PCMaster, _character->CharaID)),
      _profile(_character->CharaID) {
    // A missing character has already thrown in the initialisers, so its id can be used in this
    // message.
    if (!_master) {
        throw std::runtime_error(Format("character {} has no master row", _character->CharaID));
    }
    // The loop goes over the tables' stances and not the record's, so locked stances get a detail
    // entry as well, with null data from `DataOf`.
    for (const auto& row : RowsWhere(MasterManager::Current().PCItem->StanceMaster, &StanceMaster::Id, CharacterId())) {
        _stanceDetails.push_back(StanceDetailModelFactory::Create(
            std::make_shared<SupportStanceModel>(CharacterId(), row->StanceId, DataOf(*_character, row->StanceId))));
    }
}

std::string SupportCharacterDetailModel::Name() const {
    return _master->Name;
}

std::string SupportCharacterDetailModel::FullName() const {
    return _master->FullName;
}

Tamsel::Element SupportCharacterDetailModel::Element() const {
    return _master->Element;
}

CharacterRole SupportCharacterDetailModel::MainRole() const {
    return _master->MainRole;
}

// The sub role belongs to the set stance and not to the character's row, so without a stance there
// is none.
CharacterRole SupportCharacterDetailModel::SubRole() const {
    const auto stance = CurrentStance();
    return stance ? stance->SubRole() : CharacterRole::None;
}

bool SupportCharacterDetailModel::IsSetStance() const {
    return std::ranges::any_of(_character->Stances, [](const auto& data) { return data && data->IsSet; });
}

// The first set stance in the record's order wins, and 0 means that none is set. `FullTotalStatus`
// asks for the same order, so the stance shown and the stance counted agree.
int SupportCharacterDetailModel::StanceId() const {
    const auto found = std::ranges::find_if(_character->Stances, [](const auto& data) { return data && data->IsSet; });
    return found == _character->Stances.end() ? 0 : (*found)->StanceId;
}

// A new model is made at each call, so callers should compare stances by id and not by pointer.
std::shared_ptr<IStance> SupportCharacterDetailModel::CurrentStance() const {
    if (!IsSetStance()) {
        return nullptr;
    }
    const int stanceId = StanceId();
    return std::make_shared<SupportStanceModel>(CharacterId(), stanceId, DataOf(*_character, stanceId));
}

bool SupportCharacterDetailModel::IsEquipped() const {
    return std::ranges::any_of(_equip, [](const auto& item) { return item && item->EquipedCharaID > 0; });
}

std::shared_ptr<IEquipment> SupportCharacterDetailModel::Equipment() const {
    if (!_equipment) {
        if (IsEquipped()) {
            _equipment = std::make_shared<SupportEquipment>(_equip.front());
        } else {
            // An object that stands for no equipment lets `AdditionStatus` and the other callers
            // use the result without a null test.
            _equipment = std::make_shared<EmptyEquipment>();
        }
    }
    return _equipment;
}

std::shared_ptr<StatusUICharaParamPack> SupportCharacterDetailModel::StatusParamPack() const {
    if (!_statusParamPack) {
        _statusParamPack = StatusUICharaParamPack::Create(_character, /*naked=*/false);
    }
    return _statusParamPack;
}

StatusModel SupportCharacterDetailModel::AdditionStatus() const {
    // Built on the first call from the naked stats, the equipment and the first set stance, then
    // returned as it is.
    if (!_additionStatus) {
        const auto stance = CurrentStance();
        _additionStatus = AdditionOf(*Equipment(), stance.get(), NakedStatus());
    }
    return *_additionStatus;
}

// Lists every ability that the character's rarities can bring, locked ones included;
// `GetAllValidAbilities` sorts out those that count.
std::vector<std::shared_ptr<SupportCharacterAbilityModel>>
SupportCharacterDetailModel::GetCharacterAbilityModels() const {
    std::vector<std::shared_ptr<SupportCharacterAbilityModel>> abilities;
    for (const auto& reach :
         RowsWhere(MasterManager::Current().PCItem->PCReachRarityMaster, &PCReachRarityMaster::Id, CharacterId())) {
        if (reach->AbilityId != 0) {
            abilities.push_back(std::make_shared<SupportCharacterAbilityModel>(reach, _character));
        }
    }
    return abilities;
}

std::shared_ptr<IEquipAbility> SupportCharacterDetailModel::GetEquipAbilityModel() const {
    return Equipment()->Ability();
}

std::shared_ptr<StanceAbilityModel> SupportCharacterDetailModel::GetStanceAbilityModel() const {
    const auto stance = CurrentStance();
    return stance ? stance->Ability() : nullptr;
}

AbilityModels SupportCharacterDetailModel::GetAllValidAbilities() const {
    AbilityModels abilities;
    for (const auto& ability : GetCharacterAbilityModels()) {
        // An ability without info is one that the lent character has not unlocked. With three
        // abilities of which two have info, two go into the list.
        if (ability->Info()) {
            abilities.push_back(ability);
        }
    }
    // The equipment's and the stance's abilities may each be null and are then left out, so the
    // list holds no null entries. The order is character, equipment, stance.
    if (const auto equip = GetEquipAbilityModel()) {
        abilities.push_back(equip);
    }
    if (const auto stance = GetStanceAbilityModel()) {
        abilities.push_back(stance);
    }
    return abilities;
}

// By the rules by which the server reckons the power that its lists show of the same character.
int SupportCharacterDetailModel::FullTotalStatus() const {
    const auto worn = Equipment()->Entity();
    // The sheet is filled from the raw record, so the power does not pass through `AdditionStatus`
    // or the ability models above; a change to those leaves this figure as it is. A null `worn`
    // counts as no equipment.
    const CharacterSheet sheet = CharacterSheet::Of(*_character, worn.get(), CharacterSheet::SetStance::InRecordsOrder);
    return CharacterCombat(MasterManager::Current()).FullTotalStatus(sheet);
}

// One from master data alone

MasterCharacterDetailModel::MasterCharacterDetailModel(int characterId) : _characterId(characterId) {
    // The level cap depends on rarity alone. A rarity without a row gives a maximum level of 0,
    // but a character without a master row throws in `Master`, and so fails construction.
    const auto cap = FirstRow(MasterManager::Current().PCItem->LimitLevel(), &PlayerCharacterLimitLevelMaster::Rarity,
                              Master()->Rarity);
    _maxLevel = cap ? cap->LimitLevel : 0;
}

// The row is looked up once and then kept, and the other methods dereference the result freely
// because a missing row throws here.
const Row<PlayerCharacterMaster>& MasterCharacterDetailModel::Master() const {
    if (!_master) {
        _master = RowAt(MasterManager::Current().PCItem->PCMaster, _characterId);
        if (!_master) {
            throw std::runtime_error(Format("character {} has no master row", _characterId));
        }
    }
    return _master;
}

// A sub role comes from a set stance, which master data alone does not have.
CharacterRole MasterCharacterDetailModel::SubRole() const {
    return CharacterRole::None;
}

std::shared_ptr<SkillModel> MasterCharacterDetailModel::Skill() const {
    if (!_skill) {
        _skill = std::make_shared<SkillModel>(Master()->SkillId);
    }
    return _skill;
}

const std::vector<std::shared_ptr<CharacterAbilityModel>>& MasterCharacterDetailModel::CharacterAbilities() const {
    if (!_characterAbilities) {
        // The vector is created before it is filled, so a character without abilities is
        // remembered as an empty list and the tables are not searched again.
        auto& abilities = _characterAbilities.emplace();
        for (const auto& reach :
             RowsWhere(MasterManager::Current().PCItem->PCReachRarityMaster, &PCReachRarityMaster::Id, _characterId)) {
            if (reach->AbilityId != 0) {
                abilities.push_back(std::make_shared<CharacterAbilityModel>(reach));
            }
        }
    }
    return *_characterAbilities;
}

AbilityModels MasterCharacterDetailModel::GetAllValidAbilities() const {
    AbilityModels abilities;
    for (const auto& ability : CharacterAbilities()) {
        // Without an owner's record, rarity decides what is unlocked. At rarity 4, abilities that
        // unlock at 3 and 4 count and one that unlocks at 5 does not.
        if (ability->UnlockConditionRarity() <= Rarity()) {
            abilities.push_back(ability);
        }
    }
    return abilities;
}

int MasterCharacterDetailModel::FullTotalStatus() const {
    // Only the naked stats and the abilities open at this rarity count, as there is no equipment
    // or stance to add.
    return TotalCombatCalculator().CalcTotalCombat(NakedStatus(), GetAllValidAbilities());
}

std::shared_ptr<StatusUICharaParamPack> MasterCharacterDetailModel::StatusParamPack() const {
    if (!_statusParamPack) {
        // Built from the id alone, where the lent character's pack is built from its record.
        _statusParamPack = StatusUICharaParamPack::Create(_characterId);
    }
    return _statusParamPack;
}

std::shared_ptr<const ProficiencyModel> MasterCharacterDetailModel::Proficiency() const {
    if (!_proficiency) {
        _proficiency = std::make_shared<ProficiencyModel>(Master()->ProficiencyId, 0);
    }
    return _proficiency;
}

const ProfileModel& MasterCharacterDetailModel::Profile() const {
    // The profile is made on the first call and lives in this model, so the returned reference
    // must not outlast it.
    return _profile ? *_profile : _profile.emplace(_characterId);
}

} // namespace Tamsel::CharacterDetail
