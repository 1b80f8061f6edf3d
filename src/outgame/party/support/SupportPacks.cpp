/*
 * Turns a borrowed member's record into the values that character displays read, and a support
 * candidate's owner into the player line. Set stores the record and looks up its master row once.
 * The getters then take numbers from the record, and element, role and names from the row, with
 * neutral defaults when either is absent.
 */
#include "outgame/party/support/SupportPacks.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "userdata/UserStatus.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel::TeamBuild {

template <class Record> void SupportParamPackBase<Record>::Set(std::shared_ptr<const Record> record) {
    UserInfo = std::move(record);
    PcMaster = UserInfo ? MasterDataManager::Instance().PCMaster()[UserInfo->CharaId] : nullptr;
    // The cached stance was built from the previous record, so without this reset CurrentStance
    // would go on returning it.
    _currentStance = nullptr;
}

template <class Record> Rarity SupportParamPackBase<Record>::Rar() const {
    if constexpr (std::is_same_v<Record, PartyMemberData>) {
        // Set leaves PcMaster null when there is no record, so this case applies only when the
        // public PcMaster was assigned directly.
        if (!UserInfo && PcMaster) {
            return PcMaster->Rarity;
        }
    }
    return UserInfo ? UserInfo->Rarity : Rarity::R;
}

template <class Record> Tamsel::Element SupportParamPackBase<Record>::Element() const {
    return PcMaster ? PcMaster->Element : Tamsel::Element::None;
}

template <class Record> CharacterRole SupportParamPackBase<Record>::Role() const {
    return PcMaster ? PcMaster->MainRole : CharacterRole::None;
}

template <class Record> void SupportParamPackBase<Record>::DoAbilityID(const AbilityVisitor& func) const {
    if (UserInfo) {
        for (const AbilityInfoBase& ability : UserInfo->HasAbilitys) {
            func(ability.AbilityId, ability.Level, true);
        }
    }
}

template <class Record> void SupportParamPackBase<Record>::DoEquips(const EquipVisitor& func) const {
    if (UserInfo) {
        func(UserInfo->EquipId, 0);
    }
}

template <class Record>
std::shared_ptr<const StatusUIStanceParamPack> SupportParamPackBase<Record>::CurrentStance() const {
    // Built on first request and kept until the next Set. Without a record or a stance the result
    // is null, and the next call checks again.
    if (!_currentStance && UserInfo && UserInfo->Stance) {
        _currentStance = std::make_shared<StatusUIStanceParamPack>(ID(), UserInfo->Stance);
    }
    return _currentStance;
}

// The template bodies live in this source file, so another record type needs its own line here or
// its users fail to link.
template class SupportParamPackBase<SupportMemberData>;
template class SupportParamPackBase<PartyMemberData>;

std::string UISurpportUserParamPack::Name() const {
    if (!Surpporter) {
        return "";
    }
    // For one of the player's own characters the line shows the character's full name instead of a
    // user name.
    if (Own()) {
        const Row<PlayerCharacterMaster> row = MasterDataManager::Instance().PCMaster()[Surpporter->CharaId];
        return row ? row->FullName : "";
    }
    return Surpporter->OwnerUserId != 0 ? Surpporter->OwnerUserName : "";
}

bool UISurpportUserParamPack::Own() const {
    const std::shared_ptr<UserStatus> user = UserStatus::Current();
    return Surpporter && user && Surpporter->OwnerUserId == user->UserId;
}

} // namespace Tamsel::TeamBuild
