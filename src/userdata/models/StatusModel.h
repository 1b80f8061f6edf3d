#pragma once

namespace Tamsel {

struct PlayerCharacterMaster;
struct StanceStatusMaster;
struct UserCharacter;
struct UserEquipItem;

/// The six combat stats. One that is made from a stance row alone holds percentages.
struct StatusModel {
    static const StatusModel zero;

    constexpr StatusModel() = default;
    explicit StatusModel(const UserCharacter& character);
    explicit StatusModel(const UserEquipItem& equipment);
    explicit StatusModel(const PlayerCharacterMaster& master);
    explicit StatusModel(const StanceStatusMaster& percentages);

    /// Those percentages of `base`, rounded up.
    StatusModel(const StanceStatusMaster& percentages, const StatusModel& base);

    StatusModel operator+(const StatusModel& other) const;
    StatusModel operator-(const StatusModel& other) const;
    bool operator==(const StatusModel&) const = default;

    int Hp = 0;
    int Atk = 0;
    int Def = 0;
    int Heal = 0;
    int CriticalRatio = 0;
    int CriticalScale = 0;
};

inline constexpr StatusModel StatusModel::zero{};

} // namespace Tamsel
