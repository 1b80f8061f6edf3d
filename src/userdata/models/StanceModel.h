#pragma once

#include "masterdata/character/CharacterRows.h"
#include "userdata/models/LevelledAbilities.h"
#include "userdata/models/StatusModel.h"

namespace Tamsel {

class PossessionCharacter;

// Held by pointer; masterdata/dto/CharacterPartDtos.h has it.
struct StanceData;

namespace StanceStatusFactory {

/// The percentages of one level of a stance.
StatusModel Create(int stanceId, int limitBreak);
StatusModel Create(const StanceStatusMaster& master);

} // namespace StanceStatusFactory

/// One level of a stance.
struct StanceStatusModel {
    explicit StanceStatusModel(Row<StanceStatusMaster> master)
        : Master(std::move(master)), Status(*Master), LimitBreak(Master->StanceLevel) {}

    Row<StanceStatusMaster> Master;
    StatusModel Status; ///< In percent.
    int LimitBreak;
};

/// A second role of a character, with an ability and a bonus that grows with its level.
class IStance {
public:
    IStance(int characterId, int stanceId);
    virtual ~IStance() = default;

    int CharacterId() const { return _master->Id; }

    /// Null while it is locked.
    virtual std::shared_ptr<StanceData> Entity() const = 0;

    int TypeId() const { return _master->TypeId; }
    int StanceId() const { return _master->StanceId; }
    int AbilityId() const { return _master->AbilityId; }
    CharacterRole SubRole() const { return _master->SubRole; }
    std::string GetName() const;
    const std::vector<StanceStatusModel>& Statuses() const { return _statuses; }

    bool IsUnlock() const { return Entity() != nullptr; }
    bool IsSet() const;
    bool CanLimitBreak() const { return IsUnlock() && LimitBreakCount() < MaxLimitBreakCount(); }
    int LimitBreakCount() const;
    int MaxLimitBreakCount() const { return _maxLimitBreakCount; }

    std::shared_ptr<StanceAbilityModel> Ability() const;
    StatusModel PercentStatus() const;

    /// What it adds to its owner; none when that is not one of the player's characters.
    virtual std::optional<StatusModel> AddStatus() const = 0;

    /// Forgets what was read from the player's data.
    virtual void Refresh() { _percentStatus.reset(); }

    /// What its present level would add to `base`.
    StatusModel GetAdditionStatus(const StatusModel& base) const;

private:
    Row<StanceMaster> _master;
    std::vector<StanceStatusModel> _statuses;
    int _maxLimitBreakCount = 0;
    mutable std::shared_ptr<StanceAbilityModel> _ability;
    mutable std::optional<StatusModel> _percentStatus;
};

/// A stance of one of the player's characters.
class StanceModel : public IStance {
public:
    using IStance::IStance;

    std::shared_ptr<PossessionCharacter> Character() const;
    std::shared_ptr<StanceData> Entity() const override;
    std::optional<StatusModel> AddStatus() const override;
    void Refresh() override;

private:
    mutable std::shared_ptr<StanceData> _entity;
    mutable std::optional<StatusModel> _addStatus;
};

/// A stance of another player's character.
class SupportStanceModel : public IStance {
public:
    SupportStanceModel(int characterId, int stanceId, std::shared_ptr<StanceData> data)
        : IStance(characterId, stanceId), _entity(std::move(data)) {}

    std::shared_ptr<StanceData> Entity() const override { return _entity; }
    std::optional<StatusModel> AddStatus() const override { return std::nullopt; }

private:
    std::shared_ptr<StanceData> _entity;
};

/// What a view shows of a stance.
struct StanceInfoModel {
    StanceInfoModel() = default;
    explicit StanceInfoModel(const IStance& stance);

    std::string SubRoleName;
    bool IsDisplayLock = false;
    bool IsDisplayLimitBreak = false;
    int LimitBreakCount = 0;
    int MaxLimitBreakCount = 0;
    CharacterRole SubRole{};
};

} // namespace Tamsel
