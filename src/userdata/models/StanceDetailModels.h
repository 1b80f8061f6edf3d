#pragma once

#include "userdata/models/StanceModel.h"

namespace Tamsel {
class AbilityModel;
class PossessionCharacter;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {

/// One stance of a character as the stance window shows it.
class IStanceDetail {
public:
    virtual ~IStanceDetail() = default;

    /// The bonuses shown, in percent.
    virtual StatusModel Status() const = 0;
    virtual int CharacterId() const = 0;
    virtual int StanceId() const = 0;
    virtual bool IsUnlock() const = 0;
    virtual bool IsSet() const = 0;
    virtual bool CanLimitBreak() const = 0;
    virtual std::shared_ptr<const AbilityModel> Ability() const = 0;
    virtual const StanceInfoModel& StanceInfo() const = 0;
    virtual const std::string& UnlockConditionText() const = 0;

    /// Reads the player's data again.
    virtual void Refresh() {}
};

/// A stance that the character has: it can be set, removed and broken.
class UnlockedStanceDetailModel : public IStanceDetail {
public:
    explicit UnlockedStanceDetailModel(std::shared_ptr<IStance> entity) : _entity(std::move(entity)) {}

    StatusModel Status() const override;
    int CharacterId() const override { return _entity->CharacterId(); }
    int StanceId() const override { return _entity->StanceId(); }
    bool IsUnlock() const override { return true; }
    bool IsSet() const override { return _entity->IsSet(); }
    bool CanLimitBreak() const override { return _entity->CanLimitBreak(); }
    std::shared_ptr<const AbilityModel> Ability() const override;
    const StanceInfoModel& StanceInfo() const override;
    const std::string& UnlockConditionText() const override;
    void Refresh() override;

    const std::vector<StanceStatusModel>& Statuses() const { return _entity->Statuses(); }
    CharacterRole SubRole() const { return _entity->SubRole(); }
    int LimitBreakCount() const { return _entity->LimitBreakCount(); }
    int MaxLimitBreakCount() const { return _entity->MaxLimitBreakCount(); }
    const std::shared_ptr<IStance>& Entity() const { return _entity; }

    /// The owned character; null when the player does not own it.
    std::shared_ptr<PossessionCharacter> Character() const;

private:
    std::shared_ptr<IStance> _entity;
    mutable std::optional<StanceInfoModel> _stanceInfo;
};

/// A stance that proficiency has not unlocked yet: only its first level and its condition show.
class LockedStanceDetailModel : public IStanceDetail {
public:
    explicit LockedStanceDetailModel(std::shared_ptr<IStance> entity);

    StatusModel Status() const override;
    int CharacterId() const override { return _entity->CharacterId(); }
    int StanceId() const override { return _entity->StanceId(); }
    bool IsUnlock() const override { return false; }
    bool IsSet() const override { return false; }
    bool CanLimitBreak() const override { return false; }
    std::shared_ptr<const AbilityModel> Ability() const override;
    const StanceInfoModel& StanceInfo() const override;
    const std::string& UnlockConditionText() const override { return _unlockConditionText; }

    const std::vector<StanceStatusModel>& Statuses() const { return _entity->Statuses(); }

private:
    std::shared_ptr<IStance> _entity;
    std::string _unlockConditionText;
    mutable std::optional<StanceInfoModel> _stanceInfo;
};

namespace StanceDetailModelFactory {

/// An unlocked model for a stance that the character has, a locked one otherwise.
std::shared_ptr<IStanceDetail> Create(std::shared_ptr<IStance> stance);

} // namespace StanceDetailModelFactory

} // namespace Tamsel::CharacterDetail
