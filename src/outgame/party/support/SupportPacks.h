#pragma once

#include "api/records/QuestRecords.h"
#include "masterdata/battle/IStatusPackage.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/table/Rows.h"
#include "ui/details/UIBaseUserStatus.h"

namespace Tamsel {
class StatusUIStanceParamPack;
} // namespace Tamsel

namespace Tamsel::TeamBuild {

/// A borrowed member, as the character displays read it: numbers as its owner's record gives them.
template <class Record> class SupportParamPackBase : public IStatusUICharacterParamPack {
public:
    void Set(std::shared_ptr<const Record> record);

    int ID() const override { return PcMaster ? PcMaster->Id : NoID; }
    int CharacterId() const override { return ID(); }
    int64_t HaveID() const override { return 0; }
    Rarity Rar() const override;
    int Level() const override { return UserInfo ? UserInfo->Level : 0; }
    int LimitLevel() const override { return UserInfo ? UserInfo->Limitlevel : 0; }
    std::string Name() const override { return PcMaster ? PcMaster->FullName : NoName; }
    int Hp() const override { return UserInfo ? UserInfo->MHp : 0; }
    int Atk() const override { return UserInfo ? UserInfo->Atk : 0; }
    int Def() const override { return UserInfo ? UserInfo->Def : 0; }
    int Heal() const override { return UserInfo ? UserInfo->Heal : 0; }
    int CR() const override { return UserInfo ? UserInfo->CriticalRatio : 0; }
    int CRD() const override { return UserInfo ? UserInfo->CriticalScale : 0; }
    int Tap() const override { return UserInfo ? UserInfo->TapCount : 0; }
    int EquipSlot() const override { return 1; }
    Tamsel::Element Element() const override;
    CharacterRole Role() const override;
    int LimitBreak() const override { return 0; }
    int Proficiency() const override { return 0; }
    uint8_t DressId() const override { return UserInfo ? UserInfo->DressId : 0; }
    int SkillId() const override { return UserInfo ? UserInfo->SkillID : -1; }
    int AbilityNum() const override { return UserInfo ? static_cast<int>(UserInfo->HasAbilitys.size()) : 0; }
    void DoAbilityID(const AbilityVisitor& func) const override;
    void DoEquips(const EquipVisitor& func) const override;
    std::shared_ptr<const StatusUIStanceParamPack> CurrentStance() const override;
    void AddInc(std::shared_ptr<const IIncreaseStatusPackage>) override {}
    void Reload() override {}

    Row<PlayerCharacterMaster> PcMaster;
    std::shared_ptr<const Record> UserInfo;

private:
    mutable std::shared_ptr<const StatusUIStanceParamPack> _currentStance;
};

/// A support candidate of another player, or one that the game lends.
using StatusUISurpportParamPack = SupportParamPackBase<SupportMemberData>;

/// A member of a multiplayer party.
using StatusUISurpportMultiParamPack = SupportParamPackBase<PartyMemberData>;

/// The owner of a support candidate, for the player line.
class UISurpportUserParamPack final : public IUIUserParam {
public:
    std::string Name() const override;
    int Title() const override { return 0; }
    int Rank() const override { return Surpporter ? Surpporter->UserRank : 0; }

    /// The supporter is one of the player's own characters.
    bool Own() const;

    /// The game lends it: no player owns it.
    bool NoOwner() const { return !Surpporter || Surpporter->OwnerUserId == 0; }

    void Set(std::shared_ptr<const SupportMemberData> supporter) { Surpporter = std::move(supporter); }

    std::shared_ptr<const SupportMemberData> Surpporter;
};

} // namespace Tamsel::TeamBuild
